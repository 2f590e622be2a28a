// An outline drawn around the graphic on the same object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Outline final : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};  ///< canvas units
  bool useGraphicAlpha = true;

  static void Reflect(Reflector<Outline>& r);
};

}  // namespace engine
