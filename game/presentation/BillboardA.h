// Turns its object to face the main camera every frame, world up as the up hint.
#pragma once

#include "engine/core/Component.h"

namespace game {

class BillboardA : public engine::Component {
 public:
  void Update() override;
  static void Reflect(engine::Reflector<BillboardA>& r);
};

}  // namespace game
