// Deletes its own object once it has existed for a set time.
#pragma once

#include "engine/core/Component.h"

namespace game {

class DestroyAfterTime : public engine::Component {
 public:
  float TimerMax = 5;  ///< seconds
  float elapsed = 0;

  void Update() override;
  static void Reflect(engine::Reflector<DestroyAfterTime>& r);
};

}  // namespace game
