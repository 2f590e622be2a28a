// The tutorials: the first castle battle's steps on a stepped clock (swipe out and back, gold
// miners, soldiers, attack order), with and without the camera's inertia; the map's arrow; and
// the army battle's placement hint.
#include <gtest/gtest.h>

#include "engine/assets/Prefs.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/battle/Inertia.h"
#include "game/campaign/PlaceTutorial.h"
#include "game/campaign/TutorialArrowFirstMission.h"
#include "game/campaign/TutorialController.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

GameObject* LoadTemplate(const char* path) {
  std::string error;
  auto t = Resources::TryLoad<Template>(path, error);
  EXPECT_TRUE(t) << error;
  return t ? Instantiate(*t) : nullptr;
}

struct CastleTutorialTest : testing_support::GameTest {
  CastleTutorialTest() {
    GameModel::SetLevel(0);
    GameModel::selectedLocationIndex = 0;
  }

  /// The camera rig's pan with limit markers at x = 0 (player castle) and x = 100 (enemy
  /// castle): near the player castle below x = 10, near the enemy castle above x = 93.
  Inertia* MakeInertia(float x) {
    auto marker = [&](const char* name, float mx) {
      GameObject* m = w().CreateObject(name);
      m->transform().SetPosition({mx, 0, 0});
      return &m->transform();
    };
    GameObject* rig = w().CreateObject("CameraRig");
    rig->transform().SetPosition({x, 0, 0});
    auto* inertia = rig->AddComponent<Inertia>();
    inertia->_minXPos = marker("MinX", 0);
    inertia->_maxXPos = marker("MaxX", 100);
    inertia->_minZPos = marker("MinZ", 0);
    inertia->_maxZPos = marker("MaxZ", 0);
    return inertia;
  }
  /// The tutorial from the assets, with the battle's controls and unit actions of a scene.
  TutorialController* StartTutorial() {
    gameUI = w().CreateObject("GameUI");
    unitActions = w().CreateObject("UnitActions");
    root = LoadTemplate("UI/CastleTutorial");
    if (!root) return nullptr;
    auto* t = root->GetComponent<TutorialController>();
    t->_gameUI = gameUI;
    t->_unitActions = unitActions;
    Frames(1);
    return t;
  }
  bool Shown(const char* path) const { return root->transform().Find(path)->gameObject().activeSelf(); }
  std::string Text() const { return root->transform().Find("TextPanel/Text")->gameObject().GetComponent<engine::Text>()->text; }
  /// Hints shown now, by object name.
  std::vector<std::string> Hints() const {
    std::vector<std::string> on;
    for (const char* h : {"TextPanel", "CastleIcons", "ArrowSwipeR", "ArrowSwipeL", "ArrowGoldMiner", "ArrowSoldier", "ArrowAttack"})
      if (Shown(h)) on.push_back(h);
    return on;
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  static void PressUnitButton(int index) {
    int* tally = index == 0 ? CharacterManager::tutorialTrainedGoldMiners : CharacterManager::tutorialTrainedSoldiers;
    ASSERT_TRUE(tally) << "the tutorial hands the army its tallies";
    ++*tally;  // as the army counts a press, with or without the gold
  }

  GameObject* root = nullptr;
  GameObject* gameUI = nullptr;
  GameObject* unitActions = nullptr;
};

using HintList = std::vector<std::string>;

TEST_F(CastleTutorialTest, TheFirstMissionWalksThroughEveryStepInOrder) {
  Inertia* camera = MakeInertia(5);  // starts at the player castle
  TutorialController* t = StartTutorial();
  ASSERT_TRUE(t);
  EXPECT_FALSE(unitActions->activeSelf()) << "hidden at once";
  EXPECT_TRUE(Hints().empty());
  Seconds(0.1f);
  EXPECT_FALSE(gameUI->activeSelf());
  gameUI->SetActive(true);  // something shows it again; the second call hides it for good
  Seconds(1.4f);
  EXPECT_EQ(Hints(), (HintList{"TextPanel", "CastleIcons", "ArrowSwipeR"}));
  EXPECT_EQ(Text(), "Swipe!");
  Seconds(0.1f);
  EXPECT_FALSE(gameUI->activeSelf());

  // Near the player castle already: the step waits for the enemy castle first.
  Seconds(2);
  EXPECT_EQ(t->tutorialAction(), &TutorialController::SwipeStep);
  EXPECT_FALSE(t->reachedEnemyCastle);
  camera->transform().SetPosition({95, 0, 0});
  Frames(1);
  EXPECT_TRUE(t->reachedEnemyCastle);
  EXPECT_EQ(Hints(), (HintList{"TextPanel", "CastleIcons", "ArrowSwipeL"}));
  camera->transform().SetPosition({50, 0, 0});
  Seconds(1);
  EXPECT_EQ(t->tutorialAction(), &TutorialController::SwipeStep) << "halfway back";
  camera->transform().SetPosition({5, 0, 0});
  Frames(1);
  EXPECT_TRUE(Hints().empty());
  Seconds(1);
  EXPECT_EQ(Hints(), (HintList{"TextPanel", "ArrowGoldMiner"}));
  EXPECT_EQ(Text(), "Train 2 Gold Miners");
  EXPECT_TRUE(gameUI->activeSelf());

  PressUnitButton(1);  // a soldier does not count here
  PressUnitButton(0);
  Frames(1);
  EXPECT_EQ(t->tutorialAction(), &TutorialController::GoldMinerStep);
  PressUnitButton(0);
  Frames(1);
  EXPECT_TRUE(Hints().empty());
  Seconds(1);
  EXPECT_EQ(Hints(), (HintList{"TextPanel", "ArrowSoldier"}));
  EXPECT_EQ(Text(), "Train 3 Soldiers");

  PressUnitButton(1);
  PressUnitButton(1);  // with the earlier one, three
  Frames(1);
  EXPECT_TRUE(Hints().empty());
  GameModel::OrderPlayerAttack();  // too early: the tutorial goes on
  Seconds(25.9f);
  EXPECT_FALSE(unitActions->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(unitActions->activeSelf());
  Seconds(0.8f);
  EXPECT_FALSE(Shown("ArrowAttack"));
  Seconds(0.2f);
  EXPECT_EQ(Hints(), (HintList{"ArrowAttack"}));
  EXPECT_EQ(t->tutorialAction(), &TutorialController::WaitForAttackCommand);
  GameModel::OrderPlayerAttack();
  EXPECT_TRUE(Hints().empty());
  EXPECT_EQ(t->tutorialAction(), &TutorialController::IdleStep);
}

TEST_F(CastleTutorialTest, WithoutTheCameraInertiaTheSwipeStepWaitsAndNothingBreaks) {
  Inertia* camera = MakeInertia(95);  // at the enemy castle
  TutorialController* t = StartTutorial();
  ASSERT_TRUE(t);
  w().Destroy(&camera->gameObject());  // its scene is going
  Seconds(2);
  EXPECT_FALSE(Inertia::Instance.Get());
  EXPECT_EQ(t->tutorialAction(), &TutorialController::SwipeStep);
  EXPECT_FALSE(t->reachedEnemyCastle) << "no inertia: near nothing";
  Seconds(5);
  EXPECT_EQ(t->tutorialAction(), &TutorialController::SwipeStep);
}

// Outside the first mission the tutorial stays idle and does not listen to orders; location "0_0"
// played again starts it again, with fresh tallies.
TEST_F(CastleTutorialTest, OnlyTheFirstMissionRunsItAndEveryVisitRunsItAgain) {
  struct Case { int level, location; bool runs; };
  for (const Case c : {Case{0, 1, false}, Case{1, 0, false}, Case{0, 0, true}, Case{0, 0, true}}) {
    GameModel::SetLevel(c.level);
    GameModel::selectedLocationIndex = c.location;
    MakeInertia(5);
    TutorialController::TrainedGoldMiners = 7;
    TutorialController* t = StartTutorial();
    ASSERT_TRUE(t);
    EXPECT_EQ(TutorialController::TrainedGoldMiners, 0);
    EXPECT_EQ(GameModel::onPlayerAttack.Count(), c.runs ? 1 : 0) << c.level << "_" << c.location;
    Seconds(2);
    EXPECT_EQ(t->tutorialAction() == &TutorialController::SwipeStep, c.runs) << c.level << "_" << c.location;
    EXPECT_EQ(unitActions->activeSelf(), !c.runs);
    EXPECT_EQ(gameUI->activeSelf(), !c.runs);
    w().Destroy(root);
    Frames(1);
    EXPECT_EQ(GameModel::onPlayerAttack.Count(), 0) << "the listener goes with the object";
  }
}

struct MapArrowTest : testing_support::GameTest {
  Camera* MakeCamera() {
    GameObject* go = w().CreateObject("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition({3, 40, -20});
    return go->AddComponent<Camera>();
  }
  /// A handle, as a finished tutorial's arrow is gone by the end of its first frame.
  Ref<GameObject> StartArrow() {
    Ref<GameObject> arrow = LoadTemplate("UI/FirstMissionArrow");
    Frames(1);
    return arrow;
  }
  static bool Finished() {
    return Prefs::GetInt(GameModel::TUTORIAL_FINISHED) == 1 && Prefs::GetInt(GameModel::FIRST_MISSION_PRESSED) == 1;
  }
};

TEST_F(MapArrowTest, MovingTheCameraMoreThanTenUnitsFinishesIt) {
  Camera* camera = MakeCamera();
  Ref<GameObject> arrow = StartArrow();
  camera->transform().SetPosition({3, 40, -10});  // exactly 10 away
  Frames(2);
  ASSERT_TRUE(arrow.Get());
  EXPECT_FALSE(Finished());
  camera->transform().SetPosition({3, 40, -9.99f});
  Frames(2);
  EXPECT_FALSE(arrow.Get());
  EXPECT_TRUE(Finished());
}

TEST_F(MapArrowTest, ALocationPressFinishesItAndAFinishedTutorialShowsNoArrow) {
  MakeCamera();
  Ref<GameObject> arrow = StartArrow();
  GameModel::RaiseLocationPressed();
  Frames(1);
  EXPECT_FALSE(arrow.Get());
  EXPECT_TRUE(Finished());
  EXPECT_EQ(GameModel::onLocationPressed.Count(), 0);

  Prefs::DeleteKey(GameModel::FIRST_MISSION_PRESSED);
  Ref<GameObject> again = StartArrow();  // a later visit of the map
  Frames(1);
  EXPECT_FALSE(again.Get());
}

struct PlaceTutorialTest : testing_support::GameTest {
};

TEST_F(PlaceTutorialTest, TheHintShowsUntilThreeTroopsStandOncePerInstallation) {
  GameObject* root = LoadTemplate("UI/PlaceTutorial");
  Frames(1);
  PlaceTutorial* hint = PlaceTutorial::Instance.Get();
  ASSERT_TRUE(hint);
  GameObject* visuals = &root->transform().Find("Visuals")->gameObject();
  hint->Init();
  Frames(61);
  ASSERT_TRUE(visuals->activeSelf());
  std::vector<GameObject*> troops;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(visuals->activeSelf()) << i << " troops";
    troops.push_back(w().CreateObject("Troop"));
    GameModel::PlayerTroops.push_back(&troops.back()->transform());
    Frames(1);
  }
  EXPECT_FALSE(visuals->activeSelf());
  EXPECT_TRUE(GameModel::IsPlaceTutorialFinished());

  w().Destroy(root);
  Frames(1);
  EXPECT_FALSE(PlaceTutorial::Instance.Get()) << "reads as missing with its scene gone";
  GameModel::PlayerTroops.clear();
  root = LoadTemplate("UI/PlaceTutorial");
  Frames(1);
  PlaceTutorial::Instance->Init();
  Frames(120);
  EXPECT_FALSE(root->transform().Find("Visuals")->gameObject().activeSelf()) << "finished for good";
}

}  // namespace
