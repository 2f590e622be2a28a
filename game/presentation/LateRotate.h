// Adds a fixed turn after animation each frame: an offset on animated bones, a spin elsewhere.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class LateRotate : public engine::Component {
 public:
  engine::Vector3 _rotation{0};  ///< degrees about own x, y, z, each frame

  void LateUpdate() override;
  static void Reflect(engine::Reflector<LateRotate>& r);
};

}  // namespace game
