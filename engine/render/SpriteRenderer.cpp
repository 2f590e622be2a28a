// Sprite renderers.
#include "engine/render/SpriteRenderer.h"

namespace engine {

// Exposes the sprite name, tint and mirror flags to reflection; the sorting order is listed in
// Renderer::Reflect.
void SpriteRenderer::Reflect(Reflector<SpriteRenderer>& r) {
  r.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
