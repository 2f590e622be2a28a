// The network battle's on-screen controls: the touch panel that waits for both players, pans the
// camera and switches deploy and selection modes; the troop buttons' outline following the troop
// picked.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "game/GameTypes.h"
#include "game/battle/CamController.h"
#include "game/network/MobileMultiplayer.h"
#include "support/NetworkBattlePair.h"
#include "support/TypesRegistration.h"

namespace {

using game::MobileMultiplayer;

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, game::RegisterGameTypes};

class NetworkControlsTest : public testing_support::NetworkBattlePair {
 protected:
  ~NetworkControlsTest() override { game::CamController::movespeed = 0; }
};

TEST_F(NetworkControlsTest, TheTouchPanelWaitsForBothPlayersPansAndSwitchesModes) {
  game::CamController::movespeed = 12;
  Connect();
  MobileMultiplayer* panel = nullptr;
  engine::GameObject* buttons = nullptr;
  engine::GameObject* switchButton = nullptr;
  {
    engine::World::CurrentScope scope(*host);
    buttons = host->CreateObject("Buttons");
    switchButton = host->CreateObject("Switch selection mode button");
    switchButton->AddComponent<engine::Image>();
    host->CreateObject("Deploy units button")->AddComponent<engine::Image>();
    panel = host->CreateObject("Mobile multiplayer")->AddComponent<MobileMultiplayer>();
  }
  auto& s = state(*host);
  // Before the second player joins the panel is hidden and a held button moves nothing.
  host->Step();
  panel->moveCameraButtonDown("right");
  host->Step();
  ASSERT_EQ(Players(*host), 1);
  EXPECT_FALSE(buttons->activeSelf());
  engine::Camera* cam = nullptr;
  {
    engine::World::CurrentScope scope(*host);
    cam = engine::Camera::main();
  }
  ASSERT_NE(cam, nullptr);
  const engine::Vector3 start = cam->transform().position();
  host->Step();
  EXPECT_EQ(cam->transform().position(), start);

  ASSERT_TRUE(StepUntil([&] { return Players(*host) == 2 && Players(*client) == 2; }, 5));
  Step(2);
  EXPECT_TRUE(buttons->activeSelf());
  EXPECT_FALSE(switchButton->activeSelf());
  const engine::Vector3 before = cam->transform().position();
  host->Step();
  // At the camera speed in force (the settings menu applies the stored one).
  ASSERT_GT(game::CamController::movespeed, 0);
  EXPECT_NEAR(engine::math::Distance(cam->transform().position(), before), game::CamController::movespeed * host->frameTime,
              1e-4);
  panel->moveCameraButtonUp("right");

  // Any other direction leaves the four flags alone.
  panel->moveCameraButtonDown("sideways");
  EXPECT_FALSE(panel->moveLeft || panel->moveRight || panel->moveUp || panel->moveDown);

  // Selecting stops the camera; deploy mode ends the selection; leaving deploy mode frees the camera.
  auto* army = Army(*host, true);
  {
    engine::World::CurrentScope scope(*host);
    army->selectCharacters();
  }
  EXPECT_TRUE(s.selectionMode);
  EXPECT_FALSE(s.camEnabled);
  host->Step();
  EXPECT_TRUE(switchButton->activeSelf());
  {
    engine::World::CurrentScope scope(*host);
    panel->toggleDeployMode();
    EXPECT_TRUE(s.deployMode);
    EXPECT_FALSE(s.selectionMode);
    EXPECT_FALSE(s.camEnabled);
    panel->toggleDeployMode();
  }
  EXPECT_FALSE(s.deployMode);
  EXPECT_TRUE(s.camEnabled);
  panel->switchSelectionMode();
  EXPECT_TRUE(s.selectionModeMove);
  // The client's flags are its own.
  EXPECT_FALSE(state(*client).selectionModeMove);

  // Once the battle has ended here the panel goes.
  s.battleEnded = true;
  host->Step();
  EXPECT_FALSE(buttons->activeSelf());
}

TEST_F(NetworkControlsTest, TheOutlineMarksThePressedTroopsButton) {
  ConnectAndWaitForBothPlayers();
  auto* army = Army(*host, true);
  ASSERT_EQ(army->troops.size(), 2u);
  auto outlined = [&](size_t i) { return army->troops[i].button->gameObject().GetComponentInChildren<engine::Outline>(true)->enabled(); };
  EXPECT_TRUE(outlined(0));
  EXPECT_FALSE(outlined(1));
  army->selectUnit(1);
  EXPECT_FALSE(outlined(0));
  EXPECT_TRUE(outlined(1));
  EXPECT_EQ(army->selectedTroop, 1);
  army->selectUnit(5);  // no such troop
  EXPECT_EQ(army->selectedTroop, 1);
  EXPECT_TRUE(outlined(1));
}

}  // namespace
