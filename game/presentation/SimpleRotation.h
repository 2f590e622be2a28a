// Spins its object about its own up axis.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SimpleRotation : public engine::Component {
 public:
  float speed = 0;  ///< degrees per second; positive turns anticlockwise seen from above

  void Update() override;
  static void Reflect(engine::Reflector<SimpleRotation>& r);
};

}  // namespace game
