// Gives its renderers one material chosen at random, and keeps the choice so that a dying soldier's
// ragdoll can wear the same.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

class SetRandomMaterial : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Renderer>> _meshRenderers;
  std::vector<engine::AssetRef<engine::Material>> _materialsToSet;
  int Index = 0;  ///< the chosen entry
  bool _setRandomOnStart = true;

  /// Wears entry `index` (another object's choice).
  void SetMaterial(int index);
  void Start() override;
  static void Reflect(engine::Reflector<SetRandomMaterial>& r);
};

}  // namespace game
