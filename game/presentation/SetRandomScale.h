// Gives its object a uniform scale drawn at random.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SetRandomScale : public engine::Component {
 public:
  float _minScale = 1;
  float _maxScale = 1;

  void Start() override;
  static void Reflect(engine::Reflector<SetRandomScale>& r);
};

}  // namespace game
