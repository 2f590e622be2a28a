// Deletes its own object (and the objects listed with it) at start by chance, so one template
// gives varied scenery.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

class DestroyRandom : public engine::Component {
 public:
  float _chance = 0.5f;  ///< 0 never, 1 always but for a draw of exactly 0
  std::vector<engine::Ref<engine::GameObject>> _additional;

  void Start() override;
  static void Reflect(engine::Reflector<DestroyRandom>& r);
};

}  // namespace game
