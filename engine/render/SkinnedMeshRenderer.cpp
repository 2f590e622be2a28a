// Skinned mesh renderers.
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

// Exposes the mesh name and offscreen flag to reflection; the common renderer fields are listed in
// Renderer::Reflect.
void SkinnedMeshRenderer::Reflect(Reflector<SkinnedMeshRenderer>& r) {
  r.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
      .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

}  // namespace engine
