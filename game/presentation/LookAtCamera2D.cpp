// Yaw-only facing of the camera.
#include "game/presentation/LookAtCamera2D.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void LookAtCamera2D::Reflect(engine::Reflector<LookAtCamera2D>& r) { r.Field("_target", &LookAtCamera2D::_target); }

void LookAtCamera2D::Start() {
  // The camera is looked up this once and never retried; while _target is empty, Update leaves the
  // object alone.
  if (engine::Camera* cam = engine::Camera::main()) _target = &cam->transform();
}

void LookAtCamera2D::Update() {
  engine::Transform* t = _target.Get();
  if (!t) return;
  transform().LookAt(*t);
  // LookAt can tilt the object too, so only its yaw is kept.
  transform().SetRotation(engine::math::Euler(0, transform().eulerAngles().y, 0));
}

}  // namespace game
