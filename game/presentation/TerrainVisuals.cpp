// Ground look, background kind and the scenery set.
#include "game/presentation/TerrainVisuals.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"
#include "game/battle/ResourceSpawner.h"
#include "game/presentation/ObstacleGeneratorRoot.h"

namespace game {

// Sets up the battle ground once at start: one material for all renderers, a random turn, then a
// background kind that is published in GameModel. It then looks up the scenery set by name and
// keeps it if its kind matches, or else replaces it with a spawned one. All draws come from the
// world's one random stream, so their order decides the result.
void TerrainVisuals::Reflect(engine::Reflector<TerrainVisuals>& r) {
  r.Field("_groundMaterials", &TerrainVisuals::_groundMaterials)
      .Field("_terrainRenderers", &TerrainVisuals::_terrainRenderers);
}

BackgroundType TerrainVisuals::DrawBackgroundType(engine::RandomStream& random) {
  // Buildings, GreyRocksBuildings and HillsBuildings 1/4 each, GreyRocks and Hills 1/8 each.
  BackgroundType kind = BackgroundType::HillsBuildings;
  // Two draws always, a third only when b is at most 0.5. For example a = 0.7, b = 0.3 gives
  // GreyRocks if the third is 0.6, and the preset HillsBuildings if it is 0.4.
  const float a = random.Value();
  const float b = random.Value();
  if (a > 0.5f) {
    if (b > 0.5f)
      kind = BackgroundType::Buildings;
    else if (random.Value() > 0.5f)
      kind = BackgroundType::GreyRocks;
  } else {
    if (b > 0.5f)
      kind = BackgroundType::GreyRocksBuildings;
    else if (random.Value() > 0.5f)
      kind = BackgroundType::Hills;
  }
  return kind;
}

void TerrainVisuals::Start() {
  engine::RandomStream& random = world().random();
  // Leaves before any draw, so the stream and GameModel's background kind stay as they were.
  if (_groundMaterials.empty()) {
    engine::Debug::LogError("TerrainVisuals on '" + name() + "': no ground materials; no scenery generated");
    return;
  }
  const size_t k = static_cast<size_t>(random.Index(static_cast<int>(_groundMaterials.size())));
  for (const auto& ref : _terrainRenderers)
    if (engine::Renderer* renderer = ref.Get()) renderer->SetSharedMaterial(_groundMaterials[k].Get());
  transform().Rotate(engine::math::Forward, static_cast<float>(random.Range(0, 359)));

  const BackgroundType kind = DrawBackgroundType(random);
  GameModel::currentBackgroundType = kind;

  engine::GameObject* set = world().Find(kSetName);
  ObstacleGeneratorRoot* root = set ? set->GetComponent<ObstacleGeneratorRoot>() : nullptr;
  if (set && !root) {
    engine::Debug::LogError("TerrainVisuals: the scenery set '" + std::string(kSetName) +
                            "' has no ObstacleGeneratorRoot; no scenery generated");
    return;
  }
  if (!root || root->BackgroundType != kind) {
    if (set) world().Destroy(set);
    // The kind's number indexes its name table, so the enum values must match the positions of the
    // names.
    const std::string path = kSetPath + EnumNames(kind)[static_cast<size_t>(kind)];
    set = ResourceSpawner::Spawn(path, engine::Vector3(0), engine::math::Identity());
    root = set ? set->GetComponent<ObstacleGeneratorRoot>() : nullptr;
    if (!root) {
      engine::Debug::LogError("TerrainVisuals: no scenery set with an ObstacleGeneratorRoot at '" + path + "'");
      // A spawned object without the root component is removed again, so it does not stay in the
      // scene as useless scenery.
      if (set) world().Destroy(set);
      return;
    }
    // The fixed name and the stored kind are what the next Start looks for when it decides whether
    // to keep this set.
    set->name = kSetName;
    root->BackgroundType = kind;
    root->Init();
  }
  root->Init();
}

}  // namespace game
