// Creates scene objects from templates loaded by resource path: effects, wrecks, backgrounds,
// castles and armies all come through here.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class ResourceSpawner {
 public:
  /// A new active root object of the current world, copied from the template at `path`, at
  /// `position` with `rotation`. Null, with an error logged, when `path` names no template.
  static engine::GameObject* Spawn(const std::string& path, engine::Vector3 position, engine::Quaternion rotation);
  /// The same, upright (identity rotation) whatever the template's own root rotation.
  static engine::GameObject* Spawn(const std::string& path, engine::Vector3 position);
};

}  // namespace game
