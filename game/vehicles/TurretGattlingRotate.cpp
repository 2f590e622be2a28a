// Spin up on enabling, then down.
#include "game/vehicles/TurretGattlingRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

// Gives the object its full spin on enabling and turns it each frame by what is left, so a new
// spin needs a disable first.
void TurretGattlingRotate::OnEnable() { _rotationCurrent = _rotation; }

void TurretGattlingRotate::Update() {
  const float dt = engine::Time::deltaTime();
  transform().Rotate(_rotationCurrent * dt, engine::Space::Self);
  // MoveTowards stops at zero without overshooting: a spin of 600 runs down in 3 seconds.
  _rotationCurrent = engine::math::MoveTowards(_rotationCurrent, engine::Vector3(0), kSpinDown * dt);
}

void TurretGattlingRotate::Reflect(engine::Reflector<TurretGattlingRotate>& r) {
  r.Field("_rotation", &TurretGattlingRotate::_rotation).Field("_rotationCurrent", &TurretGattlingRotate::_rotationCurrent);
}

}  // namespace game
