// Rectangle layout.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Reflect(Reflector<RectTransform>& r) {
  r.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {
const RectTransform* ParentRect(const RectTransform& self) {
  const Transform* p = self.transform().parent();
  return p ? p->gameObject().GetComponentInParent<RectTransform>() : nullptr;
}
}  // namespace

Rect RectTransform::rect() const {
  const RectTransform* parent = ParentRect(*this);
  if (!parent && GetComponent<Canvas>())
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Rect p = parent ? parent->rect()
                        : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.f;
  const Vector2 boxMin = p.min() + p.size() * anchorMin;
  const Vector2 boxMax = p.min() + p.size() * anchorMax;
  const Vector2 size = (boxMax - boxMin) + sizeDelta * scale;
  const Vector2 reference = boxMin + (boxMax - boxMin) * pivot;
  const Vector2 origin = reference + anchoredPosition * scale - size * pivot;
  return {origin.x, origin.y, size.x, size.y};
}

void RectTransform::SetScreenRect(const Rect& r) {
  const RectTransform* parent = ParentRect(*this);
  const Rect p = parent ? parent->rect()
                        : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.f;
  anchorMin = anchorMax = Vector2(0);
  pivot = Vector2(0);
  anchoredPosition = (r.min() - p.min()) / scale;
  sizeDelta = r.size() / scale;
}

}  // namespace engine
