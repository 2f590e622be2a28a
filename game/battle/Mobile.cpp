// The touch control panel.
#include "game/battle/Mobile.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/battle/CamController.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/Manager.h"

namespace game {

using engine::GameObject;

// Turns touch buttons into camera movement and mode switches. The press and release handlers only
// set held flags, and Update() moves the camera by them each frame. The static flags are shared:
// Awake() hands out their addresses, and Start() then resets their values, which leaves those
// addresses good. toggleDeployMode() ties the camera to the deploy mode, with one on while the
// other is off.
void Mobile::Reflect(engine::Reflector<Mobile>& r) {
  r.Presentation("moveLeft", &Mobile::moveLeft)
      .Presentation("moveRight", &Mobile::moveRight)
      .Presentation("moveUp", &Mobile::moveUp)
      .Presentation("moveDown", &Mobile::moveDown)
      .Presentation("buttonsPanel", &Mobile::buttonsPanel)
      .Presentation("switchSelectionModeButton", &Mobile::switchSelectionModeButton);
  r.Field("moveUnits", &Mobile::moveUnits)
      .Field("selectUnits", &Mobile::selectUnits)
      .Method("moveCameraButtonDown", &Mobile::moveCameraButtonDown)
      .Method("moveCameraButtonUp", &Mobile::moveCameraButtonUp)
      .Method("switchSelectionMode", &Mobile::switchSelectionMode)
      .Method("toggleDeployMode", &Mobile::toggleDeployMode);
}

namespace {
bool Showing(const engine::Ref<GameObject>& object) {
  const GameObject* o = object.Get();
  return o && o->activeInHierarchy();
}
}  // namespace

// The army and the free camera reach the panel's flags through pointers they own, so the battle
// folder's base pieces need not know the panel.
void Mobile::Awake() {
  // The flags are static members, so these pointers stay valid after the panel itself is
  // destroyed.
  CharacterManager::touchPanelDeployMode = &deployMode;
  CharacterManager::touchPanelCamEnabled = &camEnabled;
  CamController::mobileCamEnabled = &camEnabled;
}

void Mobile::Start() {
  // The flags are static: a scene loaded again must not start in the mode the last one left.
  ResetStatics();
  switchSelectionModeButton = world().Find("Switch selection mode button");
  buttonsPanel = world().Find("Buttons");
}

// Maps a direction to its held flag, or to null for an unknown word, which both handlers check
// before writing.
bool* Mobile::HeldFlag(const std::string& direction) {
  if (direction == "left") return &moveLeft;
  if (direction == "right") return &moveRight;
  if (direction == "up") return &moveUp;
  if (direction == "down") return &moveDown;
  return nullptr;
}

// The flag stays up until the matching release. Presses are noted even while camEnabled is off, so
// a button still held moves the camera once it is on again.
void Mobile::moveCameraButtonDown(std::string direction) {
  if (bool* held = HeldFlag(direction)) *held = true;
}

void Mobile::moveCameraButtonUp(std::string direction) {
  if (bool* held = HeldFlag(direction)) *held = false;
}

void Mobile::Update() {
  if (camEnabled)
    if (engine::Camera* camera = engine::Camera::main()) {
      engine::Transform& t = camera->transform();
      const float step = CamController::movespeed * engine::Time::deltaTime();
      // Opposite buttons cancel out: with a step of 0.1, left and right held together give 0.1 -
      // 0.1 = 0.
      const float side = (moveRight ? step : 0.f) - (moveLeft ? step : 0.f);
      const float up = (moveUp ? step : 0.f) - (moveDown ? step : 0.f);
      // Moves along the camera's own right and up axes, not the world's, so a tilted camera also
      // shifts in depth when moved up.
      t.SetPosition(t.position() + t.right() * side + t.up() * up);
    }
  // A panel without the castle battle's start menu or the settings menu counts them as closed.
  const bool show = !Showing(Manager::StartMenu) && !Manager::victory && !Manager::gameOver &&
                    !Showing(Manager::SettingsMenu);
  // Switches the buttons only when their state differs from the wanted one, not every frame.
  if (GameObject* buttons = buttonsPanel.Get(); buttons && buttons->activeSelf() != show) buttons->SetActive(show);
}

void Mobile::switchSelectionMode() {
  selectionModeMove = !selectionModeMove;
  if (GameObject* button = switchSelectionModeButton.Get())
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite = selectionModeMove ? moveUnits : selectUnits;
}

// The mode works without the button or its image; only the colour change is skipped then.
void Mobile::toggleDeployMode() {
  deployMode = !deployMode;
  GameObject* button = world().Find(kDeployButtonName);
  engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
  if (deployMode) {
    if (image) image->color = engine::Color::Red();
    // The army is called only on entering the mode and only while its selectionMode is on; leaving
    // the mode has no matching call.
    if (CharacterManager::selectionMode)
      if (GameObject* manager = world().Find("Manager"))
        if (auto* army = manager->GetComponent<CharacterManager>()) army->selectCharacters();
    camEnabled = false;
  } else {
    if (image) image->color = engine::Color::White();
    camEnabled = true;
  }
}

}  // namespace game
