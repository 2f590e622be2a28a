// The player castle's reference points; GatePosPlayer is where deployed units come.
#include "game/presentation/PlayerCastleVisuals.h"

#include "engine/core/GameObject.h"

namespace game {

void PlayerCastleVisuals::Reflect(engine::Reflector<PlayerCastleVisuals>& r) {
  r.Field("DefensePosPlayer", &PlayerCastleVisuals::DefensePosPlayer).Field("GatePosPlayer", &PlayerCastleVisuals::GatePosPlayer).Field("CameraMinX", &PlayerCastleVisuals::CameraMinX);
}

void PlayerCastleVisuals::Start() { Instance = this; }

}  // namespace game
