// Graphics.
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Reflect(Reflector<Graphic>& r) {
  r.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
