// The turntable's two states.
#include "game/units/WeaponContainerUI.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
// Turns a model about its y axis or puts it back, depending on which of the two start methods was
// called last. Until one of them is called, the step pointer is null and Update does nothing.
// Start must run before StartActionStill, which restores the angles saved there.
constexpr float kKickDegrees = 10;
constexpr float kDegreesPerSecond = 30;
}  // namespace

void WeaponContainerUI::Start() { startEulerAngles = transform().localEulerAngles(); }

void WeaponContainerUI::Update() {
  if (currentAction) (this->*currentAction)();
}

void WeaponContainerUI::StartActionRotate() {
  currentAction = &WeaponContainerUI::ActionRotate;
  // The jump shows at once, ahead of the steady turn; a repeated call while turning adds another
  // 10 degrees.
  transform().Rotate(engine::Vector3(0, kKickDegrees, 0));
}

void WeaponContainerUI::ActionRotate() {
  // A full turn takes 12 seconds.
  transform().Rotate(engine::Vector3(0, kDegreesPerSecond * engine::Time::deltaTime(), 0));
}

void WeaponContainerUI::StartActionStill() {
  currentAction = &WeaponContainerUI::ActionStill;
  transform().SetLocalEulerAngles(startEulerAngles);
}

void WeaponContainerUI::Reflect(engine::Reflector<WeaponContainerUI>& r) {
  engine::StepNames<WeaponContainerUI>::Name("ActionRotate", &WeaponContainerUI::ActionRotate);
  engine::StepNames<WeaponContainerUI>::Name("ActionStill", &WeaponContainerUI::ActionStill);
  r.Live("currentAction", &WeaponContainerUI::currentAction)
      .Live("startEulerAngles", &WeaponContainerUI::startEulerAngles);
  r.Method("StartActionRotate", &WeaponContainerUI::StartActionRotate)
      .Method("StartActionStill", &WeaponContainerUI::StartActionStill);
}

}  // namespace game
