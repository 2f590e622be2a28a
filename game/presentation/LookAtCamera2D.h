// Turns about the vertical axis only, towards the main camera found at start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class LookAtCamera2D : public engine::Component {
 public:
  engine::Ref<engine::Transform> _target;

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<LookAtCamera2D>& r);
};

}  // namespace game
