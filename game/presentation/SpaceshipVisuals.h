// Shows one of its objects, chosen at random, and hides the others.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

class SpaceshipVisuals : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> _ships;

  void Start() override;
  static void Reflect(engine::Reflector<SpaceshipVisuals>& r);
};

}  // namespace game
