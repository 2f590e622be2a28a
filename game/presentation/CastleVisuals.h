// The order in which a castle-battle scene's castles fall, set on the scene.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/battle/Castle.h"

namespace game {

class CastleVisuals : public engine::Component {
 public:
  std::vector<engine::Ref<Castle>> CastleDestructionOrder;

  static void Reflect(engine::Reflector<CastleVisuals>& r);
};

}  // namespace game
