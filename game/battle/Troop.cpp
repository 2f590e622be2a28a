// Field list of the troop record, as the scene and the army template set it.
#include "game/battle/Troop.h"

namespace game {

void Troop::Reflect(engine::StructReflector<Troop>& r) {
  r.Field("deployableTroops", &Troop::deployableTroops)
      .Field("troopCosts", &Troop::troopCosts, engine::AtLeast(1))  // the buying loops count on it
      .Field("buttonImage", &Troop::buttonImage)
      .Field("button", &Troop::button)
      .Field("buildTime", &Troop::buildTime, engine::AtLeast(0));
}

}  // namespace game
