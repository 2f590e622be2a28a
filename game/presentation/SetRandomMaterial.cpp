// Random material, also set from another object's choice.
#include "game/presentation/SetRandomMaterial.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// Start draws an index and hands it to SetMaterial, which can also be called with another object's
// Index. Both ways share one range check, and two objects look alike only if their lists hold the
// same materials in the same order.
void SetRandomMaterial::Reflect(engine::Reflector<SetRandomMaterial>& r) {
  r.Field("_meshRenderers", &SetRandomMaterial::_meshRenderers)
      .Field("_materialsToSet", &SetRandomMaterial::_materialsToSet)
      .Field("Index", &SetRandomMaterial::Index)
      .Field("_setRandomOnStart", &SetRandomMaterial::_setRandomOnStart);
}

void SetRandomMaterial::Start() {
  if (!_setRandomOnStart || _materialsToSet.empty()) return;
  SetMaterial(Draws(*this).Index(static_cast<int>(_materialsToSet.size())));
}

void SetRandomMaterial::SetMaterial(int index) {
  // Stored before the check, so Index can lie outside the list after a refused call.
  Index = index;
  if (index < 0 || index >= static_cast<int>(_materialsToSet.size())) {
    engine::Debug::LogOnce("randommaterial:" + name(),
                           "SetRandomMaterial on '" + name() + "': no material " + std::to_string(index));
    return;
  }
  std::shared_ptr<const engine::Material> material = _materialsToSet[static_cast<size_t>(index)].Get();
  // A material that does not load leaves the renderers as they were.
  if (!material) return;
  for (const auto& ref : _meshRenderers)
    if (engine::Renderer* renderer = ref.Get()) renderer->SetSharedMaterial(material);
}

}  // namespace game
