// Dresses a unit's meshes, blade sprites and troop markers in its army's colour, shortly after it
// is created and again whenever the player picks a colour while it exists.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class UnitColors : public engine::Component {
 public:
  bool IsEnemy = false;  ///< wear the game model's enemy colour rather than the player's
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  std::vector<engine::Ref<engine::SpriteRenderer>> _lazerSwordSpriteRenderers;
  std::vector<engine::Ref<engine::Renderer>> _troopRenderers;  ///< may be empty

  void ApplyColor();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  static void Reflect(engine::Reflector<UnitColors>& r);
};

}  // namespace game
