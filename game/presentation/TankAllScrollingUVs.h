// Switches all of a vehicle's scrolling textures on while it moves and off when it stops.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/presentation/ScrollingUVs.h"

namespace game {

class TankAllScrollingUVs : public engine::Component {
 public:
  std::vector<engine::Ref<ScrollingUVs>> _uvs;

  void SetUVsActive(bool active);
  static void Reflect(engine::Reflector<TankAllScrollingUVs>& r);
};

}  // namespace game
