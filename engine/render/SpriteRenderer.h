// Draws a sprite by name, tinted and optionally mirrored, ordered by the renderer's sortingOrder.
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
 public:
  std::string sprite;  ///< sprite name, "" for none
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  static void Reflect(Reflector<SpriteRenderer>& r);
};

}  // namespace engine
