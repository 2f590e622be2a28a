// Adds one of its melee weapon templates, chosen at random, as a child in this object's place.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"

namespace game {

class AddRandomMeleeWeaponTemplates : public engine::Component {
 public:
  float _scaleMultiplier = 1;
  std::vector<engine::AssetRef<engine::Template>> _templates;

  void Start() override;
  static void Reflect(engine::Reflector<AddRandomMeleeWeaponTemplates>& r);
};

}  // namespace game
