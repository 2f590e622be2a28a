// Texture scrolling.
#include "game/presentation/ScrollingUVs.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace game {

void ScrollingUVs::Reflect(engine::Reflector<ScrollingUVs>& r) {
  r.Presentation("targetRenderer", &ScrollingUVs::targetRenderer);
  r.Field("materialIndex", &ScrollingUVs::materialIndex)
      .Field("uvAnimationRate", &ScrollingUVs::uvAnimationRate)
      .Field("textureName", &ScrollingUVs::textureName)
      .Field("uvOffset", &ScrollingUVs::uvOffset);
}

void ScrollingUVs::Start() { targetRenderer = GetComponent<engine::Renderer>(); }

void ScrollingUVs::LateUpdate() {
  // Accumulates while the renderer is hidden, so tracks are not seen to jump back when it shows.
  uvOffset += uvAnimationRate * engine::Time::deltaTime();
  engine::Renderer* renderer = targetRenderer.Get();
  if (!renderer || !renderer->enabled()) return;
  // Own instances, so one vehicle's tracks never scroll another's.
  const std::vector<engine::Material*> materials = renderer->materials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) return;
  materials[static_cast<size_t>(materialIndex)]->SetTextureOffset(textureName, uvOffset);
}

}  // namespace game
