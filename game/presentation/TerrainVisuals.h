// The battle ground: picks its material and turn, draws the background kind of the battle, and
// makes sure a scenery set of that kind stands in the scene (kept from the last battle when the
// kind is the same).
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/battle/BackgroundType.h"

namespace game {

class TerrainVisuals : public engine::Component {
 public:
  static constexpr const char* kSetName = "ObstaclesGenerator";
  static constexpr const char* kSetPath = "Game/ObstaclesGenerator";

  std::vector<engine::AssetRef<engine::Material>> _groundMaterials;
  std::vector<engine::Ref<engine::Renderer>> _terrainRenderers;

  /// The kind that the draws a and b (and c, drawn only when needed) give.
  static BackgroundType DrawBackgroundType(engine::RandomStream& random);

  void Start() override;
  static void Reflect(engine::Reflector<TerrainVisuals>& r);
};

}  // namespace game
