// Wheel spinning, a presentation-only turn of each wheel per frame.
#include "game/vehicles/TankRotatingWheels.h"

#include "engine/core/Time.h"

namespace game {

void TankRotatingWheels::Update() {
  const engine::Vector3 step = _rotateSpeed * engine::Time::deltaTime();
  for (const auto& w : _wheels)
    if (engine::Transform* wheel = w.Get()) wheel->Rotate(step, engine::Space::Self);
}

void TankRotatingWheels::Reflect(engine::Reflector<TankRotatingWheels>& r) {
  r.Field("_wheels", &TankRotatingWheels::_wheels).Field("_rotateSpeed", &TankRotatingWheels::_rotateSpeed);
}

}  // namespace game
