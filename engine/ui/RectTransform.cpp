// Rectangle layout.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Layout is computed afresh on each call: a rectangle is resolved from its parent's, recursively
// up to the screen. Anchors are fractions of the parent, while offsets and sizes are canvas units
// multiplied by the root canvas's scale. Changes bump the UI generation so that hover is tested
// again.
void RectTransform::Reflect(Reflector<RectTransform>& r) {
  r.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::Set(Vector2& field, Vector2 v) {
  if (field == v) return;
  field = v;
  MarkUiChanged(world());
}

void RectTransform::OnEnable() { MarkUiChanged(world()); }
void RectTransform::OnDisable() { MarkUiChanged(world()); }
void RectTransform::OnDestroy() { MarkUiChanged(world()); }

namespace {
// The search starts at the parent object; starting at the element itself could return its own rect
// and make rect() recurse without end.
const RectTransform* ParentRect(const RectTransform& self) {
  const Transform* p = self.transform().parent();
  return p ? p->gameObject().GetComponentInParent<RectTransform>() : nullptr;
}
}  // namespace

Rect RectTransform::rect() const {
  const RectTransform* parent = ParentRect(*this);
  // A canvas with no rectangle above it fills the screen, whatever its stored layout fields say.
  if (!parent && GetComponent<Canvas>())
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Rect p = parent ? parent->rect()
                        : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.f;
  const Vector2 boxMin = p.min() + p.size() * anchorMin_;
  const Vector2 boxMax = p.min() + p.size() * anchorMax_;
  const Vector2 size = (boxMax - boxMin) + sizeDelta_ * scale;
  const Vector2 reference = boxMin + (boxMax - boxMin) * pivot_;
  // With an 800x600 parent at the origin, scale 2, default anchors, pivot and size, and
  // anchoredPosition (10, 0), size is 200x200, reference (400, 300) and origin (320, 200).
  const Vector2 origin = reference + anchoredPosition_ * scale - size * pivot_;
  return {origin.x, origin.y, size.x, size.y};
}

void RectTransform::SetScreenRect(const Rect& r) {
  const RectTransform* parent = ParentRect(*this);
  const Rect p = parent ? parent->rect()
                        : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.f;
  // Zero anchors and pivot collapse the anchor box to the parent's lower corner, so rect() reduces
  // to offset and size times scale, undoing the divisions below.
  anchorMin_ = anchorMax_ = pivot_ = Vector2(0);
  anchoredPosition_ = (r.min() - p.min()) / scale;
  sizeDelta_ = r.size() / scale;
  MarkUiChanged(world());
}

}  // namespace engine
