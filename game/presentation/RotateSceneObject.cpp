// Physics-step spinning.
#include "game/presentation/RotateSceneObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RotateSceneObject::Reflect(engine::Reflector<RotateSceneObject>& r) {
  r.Field("rot_speed_x", &RotateSceneObject::rot_speed_x)
      .Field("rot_speed_y", &RotateSceneObject::rot_speed_y)
      .Field("rot_speed_z", &RotateSceneObject::rot_speed_z)
      .Field("local", &RotateSceneObject::local);
}

void RotateSceneObject::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime();
  engine::Transform& t = transform();
  if (local) {
    // The object's world up read as a local axis, as the authored spinners expect.
    t.Rotate(t.up(), rot_speed_x * dt, engine::Space::Self);
  } else {
    t.Rotate(engine::Vector3(rot_speed_x, rot_speed_y, rot_speed_z) * dt, engine::Space::World);
  }
}

}  // namespace game
