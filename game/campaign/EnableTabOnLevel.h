// On a unit-selection tab button: greys it out and makes it unpressable below its level.
#pragma once

#include "engine/core/Component.h"

namespace game {

class EnableTabOnLevel : public engine::Component {
 public:
  int _neededLevel = 1;

  void Start() override;
  static void Reflect(engine::Reflector<EnableTabOnLevel>& r);
};

}  // namespace game
