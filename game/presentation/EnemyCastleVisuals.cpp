// The enemy castle's reference points.
#include "game/presentation/EnemyCastleVisuals.h"

#include "engine/core/GameObject.h"

namespace game {

// Publishes itself through Instance at start, so readers find it only from then on; if several
// start, the last one takes the place.
void EnemyCastleVisuals::Reflect(engine::Reflector<EnemyCastleVisuals>& r) {
  r.Field("DefensePosOpponent", &EnemyCastleVisuals::DefensePosOpponent).Field("GatePosEnemy", &EnemyCastleVisuals::GatePosEnemy).Field("CameraMaxX", &EnemyCastleVisuals::CameraMaxX);
}

void EnemyCastleVisuals::Start() { Instance = this; }

}  // namespace game
