// Canvases.
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Holds a canvas's sorting and scaling settings and reports changes to the UI. Setters go through
// Set, which marks the UI changed only when a value differs. The canvas joins the EventSystem in
// Awake and leaves it in OnDestroy.
void Canvas::Reflect(Reflector<Canvas>& r) {
  r.Field("sortingOrder", &Canvas::sortingOrder_)
      .Field("scaleFactor", &Canvas::fixedScaleFactor_)
      .Field("referenceResolution", &Canvas::referenceResolution_)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_);
}

template <class T>
void Canvas::Set(T& field, T value) {
  if (field == value) return;
  field = value;
  MarkUiChanged(world());
}

void Canvas::SetSortingOrder(int value) { Set(sortingOrder_, value); }
void Canvas::SetFixedScaleFactor(float value) { Set(fixedScaleFactor_, value); }
void Canvas::SetReferenceResolution(Vector2 value) { Set(referenceResolution_, value); }
void Canvas::SetMatchWidthOrHeight(float value) { Set(matchWidthOrHeight_, value); }

void Canvas::Awake() { world().Module<EventSystem>().AddCanvas(*this); }
void Canvas::OnEnable() { MarkUiChanged(world()); }
void Canvas::OnDisable() { MarkUiChanged(world()); }
void Canvas::OnDestroy() {
  // FindModule may return null, in which case there is no list to leave.
  if (auto* es = world().FindModule<EventSystem>()) es->RemoveCanvas(*this);
}

float Canvas::scaleFactor() const {
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0)
    return fixedScaleFactor_ > 0 ? fixedScaleFactor_ : 1.f;
  // Mixing logarithms averages ratios evenly: width ratio 4 and height ratio 1 at a match of 0.5
  // give 2, not 2.5.
  const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
  const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
  return std::exp2(math::Lerp(w, h, matchWidthOrHeight_));
}

// Walks up to the top without stopping at the first hit, so the outermost canvas wins; with none
// above, it is this one.
const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

}  // namespace engine
