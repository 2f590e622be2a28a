// Sets the side of every charge of a group.
#include "game/units/GrenadeGroup.h"

namespace game {

void GrenadeGroup::SetisEnemy(bool isEnemy) {
  for (const auto& g : _grenades)
    if (Grenade* grenade = g.Get()) grenade->IsEnemy = isEnemy;
}

void GrenadeGroup::Reflect(engine::Reflector<GrenadeGroup>& r) {
  r.Field("_grenades", &GrenadeGroup::_grenades);
  r.Method("SetisEnemy", &GrenadeGroup::SetisEnemy);
}

}  // namespace game
