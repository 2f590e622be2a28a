// The component types of this folder, registered in a fixed order, and the material assets.
#include "engine/EngineTypes.h"
#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

// Registers the material asset kind and then this folder's component types under their string
// names. Renderer goes in ahead of the five types that name it as their base, so a new renderer
// type belongs after it.
void RegisterRenderTypes() {
  // Material is an asset, not a component, so it is registered with Resources instead of the type
  // registry.
  RegisterMaterialAssets();
  auto& r = TypeRegistry::Instance();
  r.Register<Renderer>("Renderer");
  r.Register<MeshRenderer, Renderer>("MeshRenderer");
  r.Register<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer");
  r.Register<SpriteRenderer, Renderer>("SpriteRenderer");
  r.Register<TrailRenderer, Renderer>("TrailRenderer");
  r.Register<LineRenderer, Renderer>("LineRenderer");
  r.Register<MeshFilter>("MeshFilter");
  r.Register<Light>("Light");
  r.Register<Camera>("Camera");
}

}  // namespace engine
