// Lifts its object along its own up axis by a random distance.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RandomTranslateY : public engine::Component {
 public:
  float _min = 1;
  float _max = 2;

  void Start() override;
  static void Reflect(engine::Reflector<RandomTranslateY>& r);
};

}  // namespace game
