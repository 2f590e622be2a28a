/*
 * Connects the on-screen battle buttons to the camera and to the modes in the shared
 * NetworkBattleState. Button presses and releases merely set hold flags, which Update turns into
 * camera movement each frame while `camEnabled` is true. The two toggles write their modes to the
 * shared state and recolour or swap their button's image to match. Update also hides the button
 * panel unless exactly two players are present.
 */
#include "game/network/MobileMultiplayer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/battle/CamController.h"
#include "game/network/CharacterManagerMultiplayer.h"
#include "game/network/GameManagerMultiplayer.h"
#include "game/network/NetworkBattleState.h"

namespace game {

void MobileMultiplayer::Awake() {
  NetworkBattleState& s = NetworkBattleState::Of(world());
  s.deployMode = false;
  s.selectionModeMove = false;
  // The hook is static and the lambda captures nothing, so it doesn't depend on this object
  // staying alive; it reads the flag afresh from whichever world it is given.
  CamController::mobileMultiplayerCamEnabled = [](engine::World& w) { return NetworkBattleState::Of(w).camEnabled; };
}

void MobileMultiplayer::Start() {
  switchSelectionModeButton = world().Find("Switch selection mode button");
  buttonsPanel = world().Find("Buttons");
}

void MobileMultiplayer::Update() {
  engine::World& w = world();
  engine::GameObject* buttons = buttonsPanel.Get();
  // Accepts a null object and calls SetActive just on a real change, so it can run every frame.
  auto show = [](engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
  };
  if (w.FindObjectsOfType<GameManagerMultiplayer>().size() != 2) {
    show(buttons, false);
    // Leaves before the camera step, so a held direction has no effect until both players are
    // there.
    return;
  }
  const NetworkBattleState& s = NetworkBattleState::Of(w);
  if (s.camEnabled)
    if (engine::Camera* cam = engine::Camera::main()) {
      engine::Transform& t = cam->transform();
      // Scaled by frame time: at a speed of 10, a frame of 0.02 s moves the camera 0.2 units, and
      // a stopped clock moves it not at all.
      const float step = w.clock().deltaTime * CamController::movespeed;
      // Opposite directions cancel out. The sum isn't normalized, so right and up together move
      // about 1.41 times as far as one alone. Both axes are the camera's own, so its tilt decides
      // where "up" leads.
      engine::Vector3 move(0);
      if (moveRight) move += t.right();
      if (moveLeft) move -= t.right();
      if (moveUp) move += t.up();
      if (moveDown) move -= t.up();
      t.SetPosition(t.position() + move * step);
    }
  engine::GameObject* settings = w.Find("Settings menu");
  // A settings menu that can't be found counts as closed.
  show(buttons, !s.battleEnded && !(settings && settings->activeInHierarchy()));
  show(switchSelectionModeButton.Get(), s.selectionMode);
}

// An unknown word changes nothing. A flag holds until the release with the same word arrives, so
// each press needs its matching release.
void MobileMultiplayer::SetDirection(const std::string& direction, bool held) {
  if (direction == "right") moveRight = held;
  else if (direction == "left") moveLeft = held;
  else if (direction == "up") moveUp = held;
  else if (direction == "down") moveDown = held;
}

void MobileMultiplayer::moveCameraButtonDown(std::string direction) { SetDirection(direction, true); }
void MobileMultiplayer::moveCameraButtonUp(std::string direction) { SetDirection(direction, false); }

void MobileMultiplayer::switchSelectionMode() {
  NetworkBattleState& s = NetworkBattleState::Of(world());
  s.selectionModeMove = !s.selectionModeMove;
  // The mode has already flipped here, so the sprite shows the new one; a missing button doesn't
  // stop the switch.
  if (engine::GameObject* b = switchSelectionModeButton.Get())
    if (auto* image = b->GetComponent<engine::Image>()) image->sprite = s.selectionModeMove ? moveUnits : selectUnits;
}

// Deploying and moving the camera exclude each other: `camEnabled` ends up as the opposite of
// `deployMode`, whatever it was before.
void MobileMultiplayer::toggleDeployMode() {
  NetworkBattleState& s = NetworkBattleState::Of(world());
  s.deployMode = !s.deployMode;
  if (engine::GameObject* b = world().Find("Deploy units button"))
    if (auto* image = b->GetComponent<engine::Image>())
      image->color = s.deployMode ? engine::Color::Red() : engine::Color::White();
  if (s.deployMode) {
    if (s.selectionMode) {
      // The local player's army: the object the panel's players are named after on this machine.
      for (auto* army : world().FindObjectsOfType<CharacterManagerMultiplayer>())
        if (army->isLocalPlayer()) {
          // Both players' armies exist on this machine, so the local one has to be picked out
          // before the call.
          army->selectCharacters();
          break;
        }
    }
    s.camEnabled = false;
  } else {
    s.camEnabled = true;
  }
}

void MobileMultiplayer::Reflect(engine::Reflector<MobileMultiplayer>& r) {
  r.Presentation("moveLeft", &MobileMultiplayer::moveLeft)
      .Presentation("moveRight", &MobileMultiplayer::moveRight)
      .Presentation("moveUp", &MobileMultiplayer::moveUp)
      .Presentation("moveDown", &MobileMultiplayer::moveDown)
      .Presentation("buttonsPanel", &MobileMultiplayer::buttonsPanel)
      .Presentation("switchSelectionModeButton", &MobileMultiplayer::switchSelectionModeButton);
  r.Field("moveUnits", &MobileMultiplayer::moveUnits)
      .Field("selectUnits", &MobileMultiplayer::selectUnits)
      .Method("moveCameraButtonDown", &MobileMultiplayer::moveCameraButtonDown)
      .Method("moveCameraButtonUp", &MobileMultiplayer::moveCameraButtonUp)
      .Method("switchSelectionMode", &MobileMultiplayer::switchSelectionMode)
      .Method("toggleDeployMode", &MobileMultiplayer::toggleDeployMode);
}

}  // namespace game
