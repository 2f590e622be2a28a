// A row of stars of which a random number, one to all, shows.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class VictoryStars : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> _stars;

  void Start() override;
  static void Reflect(engine::Reflector<VictoryStars>& r);
};

}  // namespace game
