// The army battle screen as a player drives it, through scripted input only: pick a troop, tap
// formation slots through the camera, give orders; and every screen asset loads cleanly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FormationButtonsVisuals.h"
#include "game/battle/GameModel.h"
#include "game/battle/PinchZoom.h"
#include "game/battle/UnitActionsButtons.h"

using namespace engine;
using namespace game;

namespace {

TEST(ScreenAssets, EveryScreenAssetLoads) {
  for (const char* path : {"Game/FormationButton", "Game/CameraRig", "UI/UnitActions", "UI/ZoomBar",
                           "UI/NotificationUI", "UI/NotificationWindow"}) {
    std::string error;
    EXPECT_TRUE(Resources::TryLoad<Template>(path, error)) << path << ": " << error;
  }
}

struct ArmyScreen : screen_test::ScreenTest {
  void SetUp() override {
    // The troop templates may not exist yet; a unit base is all the placing needs.
    for (const char* path : {"Units/PistolA", "Units/CSG36", "Units/CSRPG"}) screen_test::AddStandInTroop(path);
    std::string error;
    ASSERT_TRUE(Resources::TryLoad<Scene>("ArmyScreenTest", error)) << error;
    ASSERT_TRUE(w().Module<SceneManager>().LoadNow("ArmyScreenTest"));
    GameModel::SetLevel(1);
    GameModel::ComputeStartGold();
    w().RunFor(0.3f);
  }
  static Vector2 CentreOf(const char* path) {
    GameObject* go = World::Current().Find("Canvas");
    Transform* t = go ? go->transform().Find(path) : nullptr;
    EXPECT_TRUE(t) << path;
    return t ? t->gameObject().GetComponent<RectTransform>()->rect().center() : Vector2(0);
  }
  /// Free slots whose centres the camera shows well inside the playing area, away from the HUD.
  std::vector<GameObject*> TappableSlots() {
    std::vector<GameObject*> out;
    Camera* cam = Camera::main();
    for (const auto& b : FormationButtonsVisuals::Instance->Buttons) {
      const Vector3 s = cam->WorldToScreenPoint(b->transform().position());
      if (s.z > 0 && s.x > 400 && s.x < 1400 && s.y > 350 && s.y < 750) out.push_back(b.Get());
    }
    return out;
  }
};

TEST_F(ArmyScreen, PlayerPlacesTroopsAndGivesOrders) {
  ASSERT_TRUE(FormationButtonsVisuals::Instance);
  EXPECT_EQ(FormationButtonsVisuals::Instance->Buttons.size(), 600u);
  CharacterManager* army = CharacterManager::Instance.Get();
  ASSERT_TRUE(army);
  ASSERT_TRUE(PinchZoom::Instance);
  EXPECT_NEAR(Camera::main()->transform().position().y, 44, 1e-3) << "zoom 0.8 below level 15";
  EXPECT_FLOAT_EQ(PinchZoom::Instance->_slider->value(), 0.8f);
  const int startGold = GameModel::gold;
  ASSERT_EQ(startGold, 144);

  Click(CentreOf("UnitButtons/Unit0"));
  ASSERT_EQ(army->SelectedUnit(), 0);

  std::vector<GameObject*> slots = TappableSlots();
  ASSERT_GE(slots.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(slots[i]->transform().position());
    Click({s.x, s.y});
    EXPECT_FALSE(slots[i]->activeSelf()) << "slot " << i << " taken";
  }
  EXPECT_EQ(GameModel::deployedUnits.size(), 3u);
  EXPECT_EQ(GameModel::gold, startGold - 3 * army->GetUnitPrice(0));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(GameModel::deployedUnits[i]->transform().position(), slots[i]->transform().position());

  UnitActionsButtons* orders = w().FindObjectOfType<UnitActionsButtons>();
  ASSERT_TRUE(orders);
  Click(CentreOf("UnitActions/DefendButton"));  // already the order: the button is disabled
  EXPECT_EQ(GameModel::playerCommand, ArmyCommand::Defend);
  EXPECT_TRUE(orders->_circleDefense->activeSelf());
  ASSERT_TRUE(GameSounds::Instance) << "the scene's sound bank";
  AudioSource* click = GameSounds::Instance->_buttonSound.Get();
  ASSERT_TRUE(click);
  click->Stop();
  Click(CentreOf("UnitActions/AttackButton"));
  EXPECT_EQ(GameModel::playerCommand, ArmyCommand::Attack);
  EXPECT_TRUE(click->isPlaying()) << "an order press clicks";
  EXPECT_TRUE(orders->_circleAttack->activeSelf());
  EXPECT_FALSE(orders->_circleDefense->activeSelf());
  EXPECT_FALSE(orders->_buttonAttack->enabled());
  Click(CentreOf("UnitActions/DefendButton"));
  EXPECT_EQ(GameModel::playerCommand, ArmyCommand::Defend);
  EXPECT_TRUE(orders->_circleDefense->activeSelf());
  EXPECT_TRUE(orders->_buttonAttack->enabled());

  // A tap on the zoom bar's button goes to the UI: the view zooms out and nothing is placed.
  Click(CentreOf("ZoomBar/ZoomOut"));
  EXPECT_NEAR(PinchZoom::Instance->_slider->value(), 0.5f, 1e-5);
  EXPECT_EQ(GameModel::deployedUnits.size(), 3u);
}

}  // namespace
