// Template instancing by resource path.
#include "game/battle/ResourceSpawner.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace game {

engine::GameObject* ResourceSpawner::Spawn(const std::string& path, engine::Vector3 position,
                                           engine::Quaternion rotation) {
  std::string error;
  auto tmpl = engine::Resources::TryLoad<engine::Template>(path, error);
  if (!tmpl) {
    // The caller stops at a null object; the log says which path the assets are missing.
    engine::Debug::LogError("ResourceSpawner: no template at '" + path + "'" + (error.empty() ? "" : ": " + error));
    return nullptr;
  }
  return engine::Instantiate(*tmpl, position, rotation);
}

engine::GameObject* ResourceSpawner::Spawn(const std::string& path, engine::Vector3 position) {
  return Spawn(path, position, engine::math::Identity());
}

}  // namespace game
