// Facing the camera.
#include "game/presentation/LookAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void LookAtCamera::Reflect(engine::Reflector<LookAtCamera>& r) {
  r.Field("_target", &LookAtCamera::_target).Method("FindCamera", &LookAtCamera::FindCamera);
}

void LookAtCamera::Start() {
  if (engine::Camera* cam = engine::Camera::main()) {
    _target = &cam->transform();
  } else {
    // Effects spawned while a scene is still loading may start before its camera exists.
    Invoke("FindCamera", 0.03f);
  }
}

void LookAtCamera::FindCamera() {
  if (engine::Camera* cam = engine::Camera::main()) _target = &cam->transform();
}

void LookAtCamera::Update() {
  if (engine::Transform* t = _target.Get()) transform().LookAt(*t);
}

}  // namespace game
