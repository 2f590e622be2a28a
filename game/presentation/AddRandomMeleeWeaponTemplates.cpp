// A random melee weapon.
#include "game/presentation/AddRandomMeleeWeaponTemplates.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

void AddRandomMeleeWeaponTemplates::Reflect(engine::Reflector<AddRandomMeleeWeaponTemplates>& r) {
  r.Field("_scaleMultiplier", &AddRandomMeleeWeaponTemplates::_scaleMultiplier)
      .Field("_templates", &AddRandomMeleeWeaponTemplates::_templates);
}

// Unlike AddRandomSceneObject, no chance is drawn first, so each start asks for a weapon; picking
// and scaling are left to the shared AddRandomChild.
void AddRandomMeleeWeaponTemplates::Start() { AddRandomChild(*this, _templates, _scaleMultiplier); }

}  // namespace game
