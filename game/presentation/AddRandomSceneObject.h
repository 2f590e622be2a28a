// Adds one of its templates, chosen at random, as a child that takes this object's place and turn,
// when a draw clears its chance.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"

namespace game {

class AddRandomSceneObject : public engine::Component {
 public:
  float _scaleMultiplier = 1;
  float _chance = 1;  ///< added when a draw r in [0, 1] has r >= 1 - _chance
  std::vector<engine::AssetRef<engine::Template>> _templates;

  void Start() override;
  static void Reflect(engine::Reflector<AddRandomSceneObject>& r);
};

}  // namespace game
