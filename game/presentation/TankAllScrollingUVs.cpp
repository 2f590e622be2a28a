// Switching a vehicle's scrolling textures.
#include "game/presentation/TankAllScrollingUVs.h"

#include "engine/core/GameObject.h"

namespace game {

// Passes one on or off state to every scrolling texture in _uvs, skipping unset entries; it is
// also registered by name for callers through reflection.
void TankAllScrollingUVs::Reflect(engine::Reflector<TankAllScrollingUVs>& r) {
  r.Field("_uvs", &TankAllScrollingUVs::_uvs).Method("SetUVsActive", &TankAllScrollingUVs::SetUVsActive);
}

void TankAllScrollingUVs::SetUVsActive(bool active) {
  for (auto& uv : _uvs)
    if (ScrollingUVs* s = uv.Get()) s->SetEnabled(active);
}

}  // namespace game
