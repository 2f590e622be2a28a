// The army battle controller: the scene start, play with and without troops, the outcome checks
// every 2 s, the stored level after a victory, the prune, the buttons, the cool view, and the
// adaptive quality check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "BattleTestTemplates.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/Services.h"
#include "engine/render/RenderModule.h"
#include "game/battle/AdaptiveTimeScale.h"
#include "game/battle/GameController.h"
#include "game/battle/GameModel.h"
#include "game/battle/Inertia.h"
#include "game/battle/Manager.h"
#include "game/presentation/HUDFPS.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/PrivacyPolicy.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Drives the army battle controller through whole battles and checks its timers, statics, scene
// loads and analytics. The fixture supplies empty scenes, armies without spawn points, recorded
// analytics, stored consent and a chosen colour, so that the troop lists alone decide an outcome.
// Controller() starts a scene and resets the battle, so troops are registered after it;
// OnBattlePlay then fields the army and begins a check every 2 s. Battle time runs at a scale, so
// waits use RunScaled, while tests of a paused battle use the world's RunFor. The same fixture
// carries the tests of the adaptive quality check.
struct GameControllerTest : testing_support::GameTest {
  GameControllerTest() {
    auto analytics = std::make_unique<DesktopAnalytics>();
    // Services takes ownership in the next line, so the pointer for reading sent events is kept
    // first.
    sent = analytics.get();
    Services::SetAnalytics(std::move(analytics));
    Prefs::SetInt(PrivacyPolicy::AgreedStartPolicyKey, 1);  // the player has given consent
    // Empty scenes let a load succeed, and the active scene name then tells which one was asked
    // for.
    for (const char* scene : {"Game", "ColorSelect", "Empty"}) Resources::Add<Scene>(scene, std::make_shared<Scene>());
    // Stand-in armies without spawn points, so a test decides who is on the field.
    for (int level = 0; level <= 28; ++level)
      battle_test::AddTemplate("EnemyArmies/EnemyArmyLevel" + std::to_string(level),
                               R"({"name": "Army)" + std::to_string(level) + R"("})");
    // A colour has been chosen, so the scene does not go to the colour selection.
    GameModel::uiPanelColor = Color{0.8f, 0.1f, 0.1f, 1};
  }
  ~GameControllerTest() override {
    // The scale, the services and the resource cache are process-wide. A test that ends paused
    // would otherwise leave the next one with a standing clock.
    Time::SetTimeScale(1);
    Services::Reset();
    Resources::ClearCache();
  }

  // The parts are wired before the frame that runs the start. Camera360 is left active so that the
  // start can be seen to hide it, and the inertia is off so that play can be seen to enable it.
  GameController* Controller() {
    GameObject* o = w().CreateObject("GameController");
    auto* c = o->AddComponent<GameController>();
    c->_camera360 = w().CreateObject("Camera360");
    c->_cameraCoolView = w().CreateObject("CoolView");
    c->_cameraCoolView->SetActive(false);
    c->_cameraCoolView2 = w().CreateObject("CoolView2");
    c->_cameraCoolView2->SetActive(false);
    c->_inertia = w().CreateObject("Rig")->AddComponent<Inertia>();
    c->_inertia->SetEnabled(false);
    Frames(1);
    return c;
  }
  // Only creates the object. It is on the field once the caller adds it to one of GameModel's
  // lists, so the player's and the enemy's units are made alike.
  Transform* Unit(const char* name, Vector3 at = Vector3(0)) {
    GameObject* o = w().CreateObject(name);
    o->transform().SetPosition(at);
    return &o->transform();
  }
  /// Steps until `seconds` of scaled time have passed since now.
  void RunScaled(double seconds) {
    // The end is measured on the scaled clock: at pace 1.5, 3 s end after 2 s of real time. At
    // scale 0 that clock stands still and the loop would not end. The small tolerance keeps
    // rounding from costing an extra step.
    const double end = w().clock().time + seconds;
    while (w().clock().time < end - 1e-9) w().Step();
  }
  // Owned by Services; valid until the destructor resets them.
  DesktopAnalytics* sent = nullptr;
};

TEST_F(GameControllerTest, SceneStartResetsTheBattleAndSendsTheLevelEvents) {
  // Each value is first set to the opposite of what a fresh battle needs, so the checks below
  // prove a reset and not a default.
  Manager::gameOver = Manager::victory = true;
  GameModel::battleStarted = true;
  GameModel::enemyTroops.emplace_back(Unit("Leftover"));
  Time::SetTimeScale(0);
  GameController* c = Controller();
  EXPECT_EQ(GameController::Instance.Get(), c);
  EXPECT_FALSE(Manager::gameOver);
  EXPECT_FALSE(Manager::victory);
  EXPECT_FALSE(GameModel::battleStarted);
  EXPECT_TRUE(GameModel::enemyTroops.empty());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(c->_camera360->activeSelf());
  EXPECT_EQ(c->step(), GameController::Step::GoldDisplay);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "") << "a colour is chosen: no colour selection";
  // The session opens before the level's events, so none waits outside it.
  EXPECT_EQ(sent->sent(), (std::vector<std::string>{"Started App", "Start App", "Start Level"}));
  w().DestroyImmediate(&c->gameObject());
  Controller();
  EXPECT_EQ(sent->sent().back(), "Start Level");
  // The first start sent three events and the second adds only its Start Level: 3 + 1 = 4.
  EXPECT_EQ(sent->sent().size(), 4u) << "Start App once a process";
}

TEST_F(GameControllerTest, FirstBattleOfAProcessGoesThroughTheColourSelection) {
  // Cyan stands for no choice made yet. The fixture's red would skip the colour selection.
  GameModel::uiPanelColor = Color::Cyan();
  w().Module<SceneManager>();
  // Built by hand without cameras or inertia, so the start also has to get through with none of
  // them set.
  GameObject* o = w().CreateObject("GameController");
  o->AddComponent<GameController>();
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "ColorSelect");
  EXPECT_EQ(sent->sent().back(), "Start Level") << "the rest of the start still ran";
}

TEST_F(GameControllerTest, PlayWithoutTroopsShowsTheNoticeAndStartsNothing) {
  GameController* c = Controller();
  c->OnBattlePlay();
  Frames(2);
  EXPECT_TRUE(log.Contains("SHOW NOTIFICATION Varndel |Please add some units first! :)"));
  EXPECT_FALSE(GameModel::battleStarted);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(c->step(), GameController::Step::GoldDisplay);
  EXPECT_EQ(w().Find("Army1"), nullptr);
  EXPECT_FALSE(c->_inertia->enabled());
}

TEST_F(GameControllerTest, PlayCreatesTheLevelsArmyAndOrdersBothAttacks) {
  Prefs::SetInt("LEVEL", 3);
  GameController* c = Controller();
  GameModel::PlayerTroops.emplace_back(Unit("Soldier"));
  GameModel::enemyTroops.emplace_back(Unit("Enemy"));
  int playerAttacks = 0, enemyAttacks = 0;
  // The counter's address serves as the listener's key, which keeps the two registrations apart.
  GameModel::onPlayerAttack.Add(&playerAttacks, [&] { ++playerAttacks; });
  GameModel::onEnemyAttack.Add(&enemyAttacks, [&] {
    EXPECT_EQ(playerAttacks, 1) << "the player's army is ordered first";
    ++enemyAttacks;
  });
  c->OnBattlePlay();
  EXPECT_TRUE(GameModel::battleStarted);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
  // The stored level 3 picks the template EnemyArmyLevel3, and its object is named Army3.
  GameObject* army = w().Find("Army3");
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(army->transform().position(), Vector3(100, 0, 0));
  EXPECT_TRUE(c->_inertia->enabled());
  EXPECT_EQ(c->step(), GameController::Step::VictoryCheck);
  RunScaled(0.2);
  // The attack orders are delayed: none after 0.2 s of battle time, both given by 0.25 s.
  EXPECT_EQ(playerAttacks, 0);
  RunScaled(0.05);
  EXPECT_EQ(playerAttacks, 1);
  EXPECT_EQ(enemyAttacks, 1);
}

TEST_F(GameControllerTest, StoredLevelPicksTheArmy) {
  // Stored levels up to 23 are used as they are, without a draw. From 24 on, armies 25, 26, 27 and
  // 28 are tried in turn, and the first draw above 0.5 takes its army. For 30 with draws 0.5 and
  // 0.6, the first fails because equal is not enough and the second gives 26. Four failures leave
  // 24.
  struct Case {
    int stored;
    std::vector<float> draws;
    int army;
  } cases[] = {{23, {}, 23},
               {24, {0.9f}, 25},
               {30, {0.5f, 0.6f}, 26},
               {99, {0.1f, 0.2f, 0.7f}, 27},
               {24, {0, 0, 0, 1}, 28},
               {24, {0.5f, 0.5f, 0.5f, 0.5f}, 24}};
  for (const Case& c : cases) {
    auto s = std::make_unique<ScriptedRandom>();
    for (float v : c.draws) s->Real(v);
    ScriptedRandom* raw = s.get();
    w().SetRandom(std::move(s));
    EXPECT_EQ(GameController::ArmyLevel(c.stored), c.army) << c.stored;
    // Nothing left over and nothing drawn beyond the script together fix the exact number of
    // draws, not just the result.
    EXPECT_EQ(raw->remaining(), 0u);
    EXPECT_EQ(raw->unscriptedDraws(), 0);
  }
}

TEST_F(GameControllerTest, VictoryAtTheNextCheckStoresTheNextLevelAndReloads) {
  Prefs::SetInt("LEVEL", 7);
  GameController* c = Controller();
  Transform* dead = Unit("Fallen");
  // The troop that will die is first in the list, so the camera has to pass over an empty entry to
  // reach the survivor.
  GameModel::PlayerTroops.emplace_back(dead);
  GameModel::PlayerTroops.emplace_back(Unit("Survivor", {4, 0, 9}));
  Transform* enemy = Unit("Enemy");
  GameModel::enemyTroops.emplace_back(enemy);
  int won = 0;
  GameModel::onBattleWon.Add(&won, [&] { ++won; });
  c->OnBattlePlay();
  w().Destroy(&dead->gameObject());
  // The checks fall at 2 s and 4 s of battle time. This stops just after the first one, with the
  // enemy still listed.
  RunScaled(2.1);
  EXPECT_EQ(won, 0) << "enemies remain at the first check";
  GameModel::UnregisterEnemyTroop(enemy);
  // 2.1 + 1.8 = 3.9 s, just short of the second check; the 0.2 s below carries it past 4 s.
  RunScaled(1.8);
  EXPECT_EQ(won, 0) << "no check before 2 s have passed";
  RunScaled(0.2);
  EXPECT_EQ(won, 1);
  EXPECT_EQ(GameModel::GetLevel(), 8);
  EXPECT_TRUE(InterstitialIntegration::AllowShowInterstitial);
  EXPECT_EQ(c->step(), GameController::Step::Idle);
  EXPECT_TRUE(c->_camera360->activeSelf());
  EXPECT_EQ(c->_camera360->transform().position(), Vector3(4, 0, 9)) << "the first living troop";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f) << "a victory keeps the battle's pace";
  // The reload follows about 5 s after the victory: not yet at 4.1 + 4.9 = 9.0 s, done by 9.15 s.
  RunScaled(4.9);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "");
  RunScaled(0.15);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
  EXPECT_EQ(won, 1);
  // The level went from 7 to 8 once; the reload does not raise it again.
  EXPECT_EQ(GameModel::GetLevel(), 8);
}

TEST_F(GameControllerTest, OutcomeAtACheck) {
  // Enemies are looked at before the player's troops, so a field empty on both sides is a victory.
  // The forced win overrules living enemies. Whether the enemy ever had a unit is a separate
  // condition: without one, an empty enemy list ends the battle as void and level 7 stays.
  struct Case {
    bool playersLeft, enemiesLeft, forced;
    const char* outcome;
    bool enemyFielded = true;
  } cases[] = {{true, true, false, "none"},
               {true, false, false, "won"},
               {false, true, false, "lost"},
               {false, false, false, "won"},
               {true, true, true, "won"},
               // An army that fielded nobody is no victory, and the level stays.
               {true, false, false, "void", false},
               {false, false, false, "void", false}};
  for (const Case& k : cases) {
    // The controller's static state survives its object, so each case resets it before a new
    // controller starts.
    GameController::ResetStatics();
    Prefs::SetInt("LEVEL", 7);
    GameController* c = Controller();
    GameModel::PlayerTroops.emplace_back(Unit("Soldier"));
    if (k.enemyFielded) GameModel::enemyTroops.emplace_back(Unit("Enemy"));
    std::string outcome = "none";
    GameModel::onBattleWon.Add(c, [&] { outcome = "won"; });
    GameModel::onBattleLost.Add(c, [&] { outcome = "lost"; });
    GameModel::onBattleVoid.Add(c, [&] { outcome = "void"; });
    c->OnBattlePlay();
    // The lists are emptied only after play, because play without troops stops at the notice, and
    // the enemy must have been seen on the field to count as beaten.
    if (!k.playersLeft) GameModel::PlayerTroops.clear();
    if (!k.enemiesLeft) GameModel::enemyTroops.clear();
    if (k.forced) c->OnButtonWin();
    // Just past the first check at 2 s and well before a second one.
    RunScaled(2.05);
    EXPECT_EQ(outcome, k.outcome) << k.playersLeft << k.enemiesLeft << k.forced << k.enemyFielded;
    EXPECT_EQ(GameModel::GetLevel(), std::string(k.outcome) == "won" ? 8 : 7);
    if (std::string(k.outcome) == "lost") {
      EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "a defeat slows the battle at once";
      EXPECT_TRUE(InterstitialIntegration::AllowShowInterstitial);
    }
    if (std::string(k.outcome) != "none") {
      EXPECT_EQ(c->step(), GameController::Step::Idle);
    }
    // The listeners hold a reference to this case's outcome string, so they must be gone before
    // the loop body ends and the string with it.
    GameModel::onBattleWon.Remove(c);
    GameModel::onBattleLost.Remove(c);
    GameModel::onBattleVoid.Remove(c);
    w().DestroyImmediate(&c->gameObject());
  }
}

TEST_F(GameControllerTest, DefeatShowsTheLostPanelThenReloads) {
  GameController* c = Controller();
  GameModel::PlayerTroops.emplace_back(Unit("Soldier"));
  GameModel::enemyTroops.emplace_back(Unit("Enemy"));
  c->OnBattlePlay();
  GameModel::PlayerTroops.clear();
  RunScaled(2.05);
  // The defeat at the first check only schedules the panel; it is still pending here.
  EXPECT_TRUE(c->IsInvoking("SetYouLostUI"));
  // 2.05 + 2.4 = 4.45 s is too early and 4.6 s is late enough, so the reload comes about 2.5 s
  // after the defeat. RunScaled follows the battle clock, so the drop in pace does not shift these
  // numbers.
  RunScaled(2.4);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "");
  RunScaled(0.15);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
}

TEST_F(GameControllerTest, PruneRunsAt3sThenEvery644s) {
  Controller();
  const double t0 = w().clock().time;
  // Registers a unit and destroys it behind GameModel's back, which leaves an empty reference that
  // only the prune takes out.
  auto addDead = [&] {
    Transform* u = Unit("Dead");
    GameModel::enemyTroops.emplace_back(u);
    w().DestroyImmediate(&u->gameObject());
  };
  addDead();
  // Waits are worked out from t0 and not from the last stop, so step rounding does not add up. The
  // first prune lies between 2.95 and 3.05 s.
  RunScaled(2.95 - (w().clock().time - t0));
  EXPECT_EQ(GameModel::enemyTroops.size(), 1u);
  RunScaled(0.1);
  EXPECT_EQ(GameModel::enemyTroops.size(), 0u);
  addDead();
  // The second prune is due at 3 + 6.44 = 9.44 s, between this stop at 9.40 s and the next at 9.50
  // s.
  RunScaled(9.40 - (w().clock().time - t0));
  EXPECT_EQ(GameModel::enemyTroops.size(), 1u);
  RunScaled(0.1);
  EXPECT_EQ(GameModel::enemyTroops.size(), 0u);
  // Paused, the prune waits too.
  addDead();
  Time::SetTimeScale(0);
  // Ten seconds are longer than the 6.44 s interval, so a prune on unscaled time would have
  // emptied the list.
  w().RunFor(10);
  EXPECT_EQ(GameModel::enemyTroops.size(), 1u);
}

TEST_F(GameControllerTest, PauseAndResume) {
  GameController* c = Controller();
  GameModel::PlayerTroops.emplace_back(Unit("Soldier"));
  GameModel::enemyTroops.emplace_back(Unit("Enemy"));
  c->OnBattlePlay();
  c->OnButtonPause();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(c->_inertia->enabled());
  // With no enemies left, the next check is bound to end the battle. That the step stays at
  // VictoryCheck for 5 s shows that no check has run.
  GameModel::enemyTroops.clear();
  w().RunFor(5);
  EXPECT_EQ(c->step(), GameController::Step::VictoryCheck) << "the check waits while paused";
  // The pace changes during the pause, so resuming must read the current value and not return to
  // 1.5.
  GameModel::battleTimeScale = 1;
  c->OnButtonResume();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(c->_inertia->enabled());
  RunScaled(2.05);
  EXPECT_EQ(c->step(), GameController::Step::Idle);
}

// The pick is an index from 0 to count - 2 of the living troops and the button comes back after 24
// to 49 whole seconds. Each end of both ranges is drawn as the first or last place of the range
// asked for, so a range that moved at either end changes the outcome.
TEST_F(GameControllerTest, CoolViewNeverPicksTheLastOrADeadTroop) {
  struct Case {
    int living;
    bool deadFirst;
    // A draw of 0.4 gives the far view and 0.9 the close one. With a single living troop the close
    // view is not possible even at 0.9, because the pick range of 0 to count - 2 would be empty.
    float chance;
    float pickDraw;  ///< where in the pick range the draw falls; -1 when no pick is drawn
    int pick;
    float delayDraw;
    int delay;
    const char* shown;
  } cases[] = {{1, false, 0.9f, -1, 0, 0, 24, "CoolView2"},
               {2, false, 0.4f, -1, 0, 1, 49, "CoolView2"},
               {2, true, 0.9f, 1, 0, 0, 24, "CoolView"},
               {3, false, 0.9f, 0, 0, 1, 49, "CoolView"},
               {3, false, 0.9f, 1, 1, 0, 24, "CoolView"}};
  for (const Case& k : cases) {
    GameController* c = Controller();
    std::vector<Transform*> troops;
    // The dead troop comes first in the list. If it were counted, pick 0 would land on its empty
    // entry and not on the first living troop.
    if (k.deadFirst) {
      Transform* dead = Unit("Dead", {-50, 0, 0});
      GameModel::PlayerTroops.emplace_back(dead);
      w().DestroyImmediate(&dead->gameObject());
    }
    for (int i = 0; i < k.living; ++i) {
      // The troops stand at x = 10, 20 and 30, so the camera's position alone tells which one was
      // picked.
      troops.push_back(Unit("Troop", {static_cast<float>(10 * (i + 1)), 0, 0}));
      GameModel::PlayerTroops.emplace_back(troops.back());
    }
    auto s = std::make_unique<ScriptedRandom>();
    ScriptedRandom* script = s.get();
    s->Real(k.chance);
    // The draws come in the order chance, pick, delay, and the far view makes no pick. A value
    // scripted for it anyway would be taken as the delay.
    if (k.pickDraw >= 0) s->Real(k.pickDraw);
    s->Real(k.delayDraw);
    w().SetRandom(std::move(s));
    c->OnPressCoolViewButton();
    EXPECT_EQ(script->remaining(), 0u) << k.living << " " << k.pick;
    const bool close = std::string(k.shown) == "CoolView";
    EXPECT_EQ(c->_cameraCoolView->activeSelf(), close);
    EXPECT_EQ(c->_cameraCoolView2->activeSelf(), !close);
    if (close) {
      EXPECT_EQ(c->_cameraCoolView->transform().position(), troops[static_cast<size_t>(k.pick)]->position())
          << "living " << k.living << " pick " << k.pick;
    }
    // Stops 0.1 s before the delay ends, and the next run goes 0.1 s beyond it. A delay one second
    // shorter or longer would fail one of the two checks.
    RunScaled(k.delay - 0.1);
    EXPECT_TRUE(c->IsInvoking("EnableCoolViewButton")) << "delay " << k.delay;
    RunScaled(0.2);
    EXPECT_FALSE(c->IsInvoking("EnableCoolViewButton")) << "delay " << k.delay;
    w().DestroyImmediate(&c->gameObject());
    // The list is static and would carry these troops into the next case, changing its count of
    // living ones.
    GameModel::PlayerTroops.clear();
  }
}

TEST_F(GameControllerTest, ClearingTheArmyDestroysTroopsAndRefundsGold) {
  Prefs::SetInt("LEVEL", 3);
  GameController* c = Controller();
  // Read after the start, which has set the gold for level 3, so the refund is compared with the
  // real starting amount and not a fixed number.
  const int fullGold = GameModel::gold;
  // The references are taken before the clearing and read as empty once the objects are gone,
  // which shows that the troops were destroyed and not merely dropped from the list.
  Ref<GameObject> a = &Unit("A")->gameObject();
  Ref<GameObject> b = &Unit("B")->gameObject();
  GameModel::PlayerTroops.emplace_back(&a->transform());
  GameModel::PlayerTroops.emplace_back(&b->transform());
  GameModel::gold = 10;
  c->ClearPlayerCharacters();
  Frames(1);
  EXPECT_TRUE(GameModel::PlayerTroops.empty());
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(GameModel::gold, fullGold);
  EXPECT_TRUE(log.Contains(" GameModel.PlayerTroops = 0"));
}

TEST_F(GameControllerTest, ReloadKeepsTheMusicAndRestartAndReloadButtonsLoadTheirScenes) {
  GameController* c = Controller();
  GameObject* music = w().CreateObject("Music", &c->transform());
  music->KeepOnLoad();
  c->ReloadLevel();
  // Checked before a frame runs: the reload itself must detach the music, because a child goes
  // when its parent is destroyed, whatever its own keep mark says.
  EXPECT_EQ(music->transform().parent(), nullptr);
  // The scene change takes effect when the world steps, not inside the button call.
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
  c = Controller();
  c->OnButtonReload();
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Empty");
}

struct AdaptiveTimeScaleTest : GameControllerTest {
};

// A readout without a text to show on stops measuring, so the fps a test sets stays.
HUDFPS* Readout(GameObject* o, float fps) {
  auto* readout = o->AddComponent<HUDFPS>();
  readout->fps = fps;
  return readout;
}

TEST_F(AdaptiveTimeScaleTest, SlowDeviceDropsResolutionAndBattlePace) {
  // Below 25 frames a second counts as slow, and 25 itself does not. Zero and NaN are taken as no
  // reading, though 0 is also below 25, so they change nothing.
  struct Case {
    float fps;
    bool slow;
  } cases[] = {{24, true}, {25, false}, {0, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
  for (const Case& k : cases) {
    // The check is marked as done for the whole process, so without this only the first case would
    // measure.
    AdaptiveTimeScale::ResetStatics();
    GameModel::battleTimeScale = 1.5f;
    Screen::SetResolution(1920, 1080);
    QualitySettings::Current().antiAliasing = 4;
    GameObject* o = w().CreateObject("FPS");
    Readout(o, k.fps);
    o->AddComponent<AdaptiveTimeScale>()->_fps = o;
    w().RunFor(2.1f);
    EXPECT_EQ(GameModel::battleTimeScale, k.slow ? 1.f : 1.5f) << k.fps;
    // The slow setting is 0.4 of each side: 1920 * 0.4 = 768 and 1080 * 0.4 = 432, which keeps the
    // shape of the picture.
    EXPECT_EQ(Screen::width(), k.slow ? 768 : 1920);
    EXPECT_EQ(Screen::height(), k.slow ? 432 : 1080);
    EXPECT_EQ(QualitySettings::Current().antiAliasing, k.slow ? 0 : 4);
    w().DestroyImmediate(o);
  }
  // Once a process: a second battle scene does not measure again.
  GameModel::battleTimeScale = 1.5f;
  GameObject* o = w().CreateObject("FPS");
  // Ten frames a second would count as slow, so an unchanged pace proves that nothing was
  // measured. The last case above had no usable reading, and still its check counts as done.
  Readout(o, 10);
  o->AddComponent<AdaptiveTimeScale>()->_fps = o;
  w().RunFor(2.1f);
  EXPECT_EQ(GameModel::battleTimeScale, 1.5f);
}

TEST_F(AdaptiveTimeScaleTest, ABattleSceneLeftBeforeTheSamplesLeavesTheCheckToTheNext) {
  GameModel::battleTimeScale = 1.5f;
  GameObject* first = w().CreateObject("FPS");
  Readout(first, 10);
  first->AddComponent<AdaptiveTimeScale>()->_fps = first;
  w().RunFor(1.2f);
  w().DestroyImmediate(first);  // the scene moved on after one sample
  // The mark is set when the samples are complete, not when the component starts, so a scene left
  // early does not use up the one check.
  EXPECT_FALSE(AdaptiveTimeScale::checked);
  GameObject* second = w().CreateObject("FPS");
  Readout(second, 10);
  second->AddComponent<AdaptiveTimeScale>()->_fps = second;
  // The second component takes its samples from the beginning and needs the full 2.1 s; the sample
  // of the first scene does not shorten that.
  w().RunFor(2.1f);
  EXPECT_TRUE(AdaptiveTimeScale::checked);
  EXPECT_EQ(GameModel::battleTimeScale, 1.f) << "the second scene measured the slow device";
}

}  // namespace
