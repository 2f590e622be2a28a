// Holds a velocity that vehicles set; it moves nothing itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class MoveTransformForward : public engine::Component {
 public:
  engine::Vector3 _direction{0};

  void SetSpeed(engine::Vector3 direction) { _direction = direction; }
  static void Reflect(engine::Reflector<MoveTransformForward>& r);
};

}  // namespace game
