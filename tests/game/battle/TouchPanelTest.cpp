// The touch control panel: the held camera buttons, the deploy and selection modes, when its
// buttons show, and its flags after a scene is loaded again.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/battle/CamController.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/Manager.h"
#include "game/battle/Mobile.h"

using namespace engine;
using namespace game;

namespace {

// Builds a camera and a touch panel in a test world, then presses the panel by calling its
// handlers directly, with no pointer events. The effects are read after stepping frames or
// simulated time: the camera's position, the colour and sprite of the two button images, whether
// the buttons object is active, and the static mode flags. Because the flags are static, the
// panel, the army and a later panel share them, which is why the tests cover modes ending one
// another and a panel being replaced.
struct TouchPanelTest : screen_test::ScreenTest {
  TouchPanelTest() {
    CamController::movespeed = 10;
    GameObject* cam = w().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    // The turn keeps the camera's axes apart from the world's: a panel moving along world x would
    // fail the cases for right, which expect z only.
    cam->transform().SetEulerAngles({0, 90, 0});  // right is -z, up is +y
    camera = cam->AddComponent<Camera>();
    GameObject* mobile = w().CreateObject("Mobile");
    buttons = w().CreateObject("Buttons", &mobile->transform());
    // Nothing here hands these objects to the panel, so their names and parents are what ties them
    // to it.
    switchImage = w().CreateObject("Switch selection mode button", &buttons->transform())->AddComponent<Image>();
    deployImage = w().CreateObject("Deploy units button", &buttons->transform())->AddComponent<Image>();
    panel = mobile->AddComponent<Mobile>();
    panel->moveUnits = "MoveUnits";
    panel->selectUnits = "SelectUnits";
    Frames(1);
    start = camera->transform().position();
  }
  Vector3 Moved() const { return camera->transform().position() - start; }

  Camera* camera = nullptr;
  GameObject* buttons = nullptr;
  Image* switchImage = nullptr;
  Image* deployImage = nullptr;
  Mobile* panel = nullptr;
  Vector3 start{0};
};

TEST_F(TouchPanelTest, HeldButtonsMoveTheCameraAlongItsOwnAxes) {
  struct Case {
    std::vector<const char*> held;
    // Speed 10 for 1 s gives 10 units. Two held buttons add up in full, so down with right gives
    // -10 on both axes rather than about -7, and opposite buttons cancel out. An unknown direction
    // adds nothing.
    Vector3 after1s;
  } cases[] = {
      {{"right"}, {0, 0, -10}},
      {{"left"}, {0, 0, 10}},
      {{"up"}, {0, 10, 0}},
      {{"down", "right"}, {0, -10, -10}},
      {{"left", "right"}, {0, 0, 0}},
      {{"sideways"}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    camera->transform().SetPosition(start);
    for (const char* dir : c.held) panel->moveCameraButtonDown(dir);
    w().RunFor(1);
    const Vector3 d = Moved();
    EXPECT_NEAR(d.x, c.after1s.x, 0.2f) << c.held[0];
    EXPECT_NEAR(d.y, c.after1s.y, 0.2f) << c.held[0];
    EXPECT_NEAR(d.z, c.after1s.z, 0.2f) << c.held[0];
    // A button left held would leak into the next case: right still down while left is tested
    // would give 0 instead of 10.
    for (const char* dir : c.held) panel->moveCameraButtonUp(dir);
  }
}

TEST_F(TouchPanelTest, DeployModeFreezesTheCameraUntilPressedAgain) {
  // Pressed before the mode changes, so the hold spans both the frozen second and the free one.
  panel->moveCameraButtonDown("up");
  panel->toggleDeployMode();
  EXPECT_TRUE(Mobile::deployMode);
  EXPECT_FALSE(Mobile::camEnabled);
  EXPECT_EQ(deployImage->color, Color::Red());
  w().RunFor(1);
  EXPECT_EQ(Moved(), Vector3(0));
  // Pressed again: white, and the still-held button moves the camera without a new press.
  panel->toggleDeployMode();
  EXPECT_EQ(deployImage->color, Color::White());
  EXPECT_TRUE(Mobile::camEnabled);
  w().RunFor(1);
  EXPECT_NEAR(Moved().y, 10, 0.2f);
}

TEST_F(TouchPanelTest, DeployModeAndTheArmysSelectionModeExcludeEachOther) {
  auto* army = w().CreateObject("Manager")->AddComponent<CharacterManager>();
  Frames(1);
  army->selectCharacters();
  ASSERT_TRUE(CharacterManager::selectionMode);
  EXPECT_FALSE(Mobile::camEnabled);
  panel->toggleDeployMode();
  EXPECT_FALSE(CharacterManager::selectionMode);
  EXPECT_TRUE(Mobile::deployMode);
  // One mode has ended and the other begun, so the camera has to stay frozen across the handover.
  EXPECT_FALSE(Mobile::camEnabled);
  army->selectCharacters();  // selecting again turns the deploy mode off
  EXPECT_FALSE(Mobile::deployMode);
  EXPECT_EQ(deployImage->color, Color::White());
}

TEST_F(TouchPanelTest, SelectionModeSwitchFlipsTheFace) {
  panel->switchSelectionMode();
  EXPECT_TRUE(Mobile::selectionModeMove);
  EXPECT_EQ(switchImage->sprite, "MoveUnits");
  panel->switchSelectionMode();
  EXPECT_FALSE(Mobile::selectionModeMove);
  EXPECT_EQ(switchImage->sprite, "SelectUnits");
}

TEST_F(TouchPanelTest, ButtonsHideWhileAMenuOrAnOutcomeShows) {
  GameObject* startMenu = w().CreateObject("Start panel");
  GameObject* settings = w().CreateObject("Settings");
  startMenu->SetActive(false);
  settings->SetActive(false);
  Manager::StartMenu = startMenu;
  Manager::SettingsMenu = settings;
  struct Case {
    const char* what;
    bool start, settings, victory, gameOver, shown;
  } cases[] = {
      {"nothing", false, false, false, false, true},  {"start menu", true, false, false, false, false},
      {"settings", false, true, false, false, false}, {"victory", false, false, true, false, false},
      {"game over", false, false, false, true, false},
  };
  for (const auto& c : cases) {
    startMenu->SetActive(c.start);
    settings->SetActive(c.settings);
    Manager::victory = c.victory;
    Manager::gameOver = c.gameOver;
    // The panel gets a frame to see the new state before its buttons are checked.
    Frames(1);
    EXPECT_EQ(buttons->activeSelf(), c.shown) << c.what;
  }
  // Without the menus (a scene that has neither) they count as closed.
  Manager::victory = Manager::gameOver = false;
  w().Destroy(startMenu);
  w().Destroy(settings);
  Frames(2);
  // The last case left the buttons hidden, so this also shows that they come back.
  EXPECT_TRUE(buttons->activeSelf());
}

TEST_F(TouchPanelTest, AReloadedSceneStartsInTheDefaultModes) {
  panel->toggleDeployMode();
  panel->switchSelectionMode();
  ASSERT_FALSE(Mobile::camEnabled);
  // The old panel is gone before the new one is made, and the pointer must not be used after this.
  // The new panel has no button children, so it also has to start without them.
  w().Destroy(&panel->gameObject());
  Frames(1);
  w().CreateObject("Mobile")->AddComponent<Mobile>();
  Frames(1);
  EXPECT_TRUE(Mobile::camEnabled);
  EXPECT_FALSE(Mobile::deployMode);
  EXPECT_FALSE(Mobile::selectionModeMove);
}

}  // namespace
