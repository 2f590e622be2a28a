// Moves its object at a steady velocity along world or own axes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/presentation/TransformSpace.h"

namespace game {

class MoveTransform : public engine::Component {
 public:
  engine::Vector3 _direction{0};  ///< units per second
  TransformSpace _space = TransformSpace::Self;

  void SetSpeed(engine::Vector3 direction) { _direction = direction; }
  void Update() override;
  static void Reflect(engine::Reflector<MoveTransform>& r);
};

}  // namespace game
