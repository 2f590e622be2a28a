// Turns its object to face the main camera every frame, with world down as the up hint.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Billboard : public engine::Component {
 public:
  void Update() override;
  static void Reflect(engine::Reflector<Billboard>& r);
};

}  // namespace game
