// Outlines.
#include "engine/ui/Outline.h"

namespace engine {

// Outline settings are plain reflected fields, with no setters or change notifications.
void Outline::Reflect(Reflector<Outline>& r) {
  r.Field("effectColor", &Outline::effectColor)
      .Field("effectDistance", &Outline::effectDistance)
      .Field("useGraphicAlpha", &Outline::useGraphicAlpha);
}

}  // namespace engine
