// Spins its object about its own axes at a rate per second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class RotateTransformLocal : public engine::Component {
 public:
  engine::Vector3 _rotation{0};  ///< degrees per second about x, y, z

  void Update() override;
  static void Reflect(engine::Reflector<RotateTransformLocal>& r);
};

}  // namespace game
