// Billboard facing.
#include "game/presentation/Billboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void Billboard::Reflect(engine::Reflector<Billboard>&) {}

void Billboard::Update() {
  // Down as the up hint: the sprites drawn this way are authored upside down.
  if (engine::Camera* cam = engine::Camera::main()) transform().LookAt(cam->transform().position(), -engine::math::Up);
}

}  // namespace game
