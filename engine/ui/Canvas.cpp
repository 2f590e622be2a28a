// Canvases.
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Canvas::Reflect(Reflector<Canvas>& r) {
  r.Field("sortingOrder", &Canvas::sortingOrder)
      .Field("scaleFactor", &Canvas::fixedScaleFactor)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

void Canvas::Awake() { world().Module<EventSystem>(); }

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return fixedScaleFactor > 0 ? fixedScaleFactor : 1.f;
  const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  return std::exp2(math::Lerp(w, h, matchWidthOrHeight));
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

}  // namespace engine
