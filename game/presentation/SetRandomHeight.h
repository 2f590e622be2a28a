// Stretches its object to a random height (1 to 4 times) just after it starts.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SetRandomHeight : public engine::Component {
 public:
  float delay = 0.01f;  ///< seconds after start

  void ApplyRandomHeight();
  void Start() override;
  static void Reflect(engine::Reflector<SetRandomHeight>& r);
};

}  // namespace game
