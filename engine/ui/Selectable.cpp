// Selectable widgets.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Decides whether a widget may react to input and maps the pointer into its rect for derived
// widgets.
void Selectable::Reflect(Reflector<Selectable>& r) { r.Field("interactable", &Selectable::interactable); }

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Vector2 Selectable::PointerInRect() const {
  const RectTransform* rt = GetComponent<RectTransform>();
  auto* es = world().FindModule<EventSystem>();
  if (!rt || !es) return Vector2(0);
  const Rect r = rt->rect();
  const Vector2 p = es->pointer().position;
  // A rect without width or height yields 0 on that axis instead of dividing by zero. With x = 100
  // and width 200, a pointer at 150 gives 0.25.
  return {r.width > 0 ? math::Clamp01((p.x - r.x) / r.width) : 0.f,
          r.height > 0 ? math::Clamp01((p.y - r.y) / r.height) : 0.f};
}

}  // namespace engine
