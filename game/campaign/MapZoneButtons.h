// The list of a map zone view's location buttons.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/campaign/LocationButton.h"

namespace game {

class MapZoneButtons : public engine::Component {
 public:
  std::vector<engine::Ref<LocationButton>> _locationButtons;

  static void Reflect(engine::Reflector<MapZoneButtons>& r);
};

}  // namespace game
