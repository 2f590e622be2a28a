// The castles' order of destruction.
#include "game/presentation/CastleVisuals.h"

#include "engine/core/GameObject.h"

namespace game {

void CastleVisuals::Reflect(engine::Reflector<CastleVisuals>& r) {
  r.Field("CastleDestructionOrder", &CastleVisuals::CastleDestructionOrder);
}

}  // namespace game
