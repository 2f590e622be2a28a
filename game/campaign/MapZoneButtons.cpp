// A map zone view's button list.
#include "game/campaign/MapZoneButtons.h"

namespace game {

void MapZoneButtons::Reflect(engine::Reflector<MapZoneButtons>& r) {
  r.Field("_locationButtons", &MapZoneButtons::_locationButtons);
}

}  // namespace game
