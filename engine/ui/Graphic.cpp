// Graphics.
#include "engine/ui/Graphic.h"

#include "engine/ui/EventSystem.h"

namespace engine {

// Changing the raycast flag, enabling or disabling bumps the UI generation, which forces a new
// hover test; colour does not affect hits.
void Graphic::Reflect(Reflector<Graphic>& r) {
  r.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::SetRaycastTarget(bool value) {
  if (raycastTarget_ == value) return;
  raycastTarget_ = value;
  MarkUiChanged(world());
}

void Graphic::OnEnable() { MarkUiChanged(world()); }
void Graphic::OnDisable() { MarkUiChanged(world()); }

}  // namespace engine
