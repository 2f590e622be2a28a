// Delayed trail.
#include "game/presentation/LateEnableTrail.h"

#include "engine/core/GameObject.h"

namespace game {

// Start only schedules EnableTrail, which switches on the renderer and the trail if they are set.
// Nothing here hides them beforehand, so the delay shows only when both are authored disabled.
void LateEnableTrail::Reflect(engine::Reflector<LateEnableTrail>& r) {
  r.Field("_trailRenderer", &LateEnableTrail::_trailRenderer)
      .Field("_renderer", &LateEnableTrail::_renderer)
      .Field("_delay", &LateEnableTrail::_delay)
      .Method("EnableTrail", &LateEnableTrail::EnableTrail);
}

void LateEnableTrail::Start() { Invoke("EnableTrail", _delay); }

void LateEnableTrail::EnableTrail() {
  if (engine::Renderer* r = _renderer.Get()) r->SetEnabled(true);
  if (engine::TrailRenderer* t = _trailRenderer.Get()) t->SetEnabled(true);
}

}  // namespace game
