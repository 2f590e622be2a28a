// The component types of this folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/units/BaseCharacter.h"
#include "game/units/Character.h"
#include "game/units/RangedAttackBase.h"
#include "game/units/SkirmishDriver.h"
#include "game/units/SoldierCore.h"

namespace game {

void RegisterUnitsTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<BaseCharacter>("BaseCharacter");
  r.Register<RangedAttackBase>("RangedAttackBase");
  r.Register<SoldierCore, BaseCharacter>("SoldierCore");
  r.Register<Character, SoldierCore>("Character");
  r.Register<SkirmishDriver>("SkirmishDriver");
}

}  // namespace game
