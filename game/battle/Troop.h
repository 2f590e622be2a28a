// One buyable troop kind of the player's catalogue: what is built, its price, its button and build time.
#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"

namespace game {

struct Troop {
  engine::AssetRef<engine::Template> deployableTroops;  ///< the unit created when bought
  int troopCosts = 0;                                    ///< gold, unmultiplied
  std::string buttonImage;                               ///< sprite name of the troop's button
  engine::Ref<engine::Button> button;                    ///< castle battle's build button; may be absent
  float buildTime = 0;                                   ///< seconds in the castle battle's queue, >= 0

  static void Reflect(engine::StructReflector<Troop>& r);
};

}  // namespace game
