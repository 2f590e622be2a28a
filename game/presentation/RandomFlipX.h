// Mirrors its object along x on a coin toss.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RandomFlipX : public engine::Component {
 public:
  void Start() override;
  static void Reflect(engine::Reflector<RandomFlipX>& r);
};

}  // namespace game
