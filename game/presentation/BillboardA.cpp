// Billboard facing, upright.
#include "game/presentation/BillboardA.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void BillboardA::Reflect(engine::Reflector<BillboardA>&) {}

// The main camera is looked up each frame, so a camera change is followed; without one the
// rotation stays.
void BillboardA::Update() {
  if (engine::Camera* cam = engine::Camera::main()) transform().LookAt(cam->transform().position(), engine::math::Up);
}

}  // namespace game
