// Turns its object about its own up axis by a random whole number of degrees.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RotateOnStart : public engine::Component {
 public:
  void Start() override;
  static void Reflect(engine::Reflector<RotateOnStart>& r);
};

}  // namespace game
