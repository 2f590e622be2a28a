// The component types of this folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/units/Arrow.h"
#include "game/units/BaseCharacter.h"
#include "game/units/Character.h"
#include "game/units/CharacterEngie.h"
#include "game/units/CharacterMedic.h"
#include "game/units/CrouchCover.h"
#include "game/units/RagdollController.h"
#include "game/units/DestroyOnCollision.h"
#include "game/units/EnergyBall.h"
#include "game/units/ExplodeNearEnemy.h"
#include "game/units/Grenade.h"
#include "game/units/GrenadeGroup.h"
#include "game/units/RangedAttackBase.h"
#include "game/units/RepairSphere.h"
#include "game/units/ShootEnergyBall.h"
#include "game/units/SoldierCore.h"
#include "game/units/archer.h"
#include "game/units/AttackSoundAnimationEvent.h"
#include "game/units/SetAgentRadiusOnAttack.h"
#include "game/units/ShootArrowAnimationEvent.h"
#include "game/units/ShootTankAnimationEvent.h"
#include "game/units/SniperRecoil.h"
#include "game/units/SoldierEjecting.h"
#include "game/units/SpikesRotateOnAttack.h"
#include "game/units/WeaponContainerUI.h"

namespace game {

// Fills the shared type registry with this folder's component types, each under a string equal to
// its class name. A second template argument names the base type, and every line that has one
// comes after the line of that base. A new derived type should keep to this order.
void RegisterUnitsTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<BaseCharacter>("BaseCharacter");
  // Goes in ahead of archer, which names it as its base; that link lets a soldier's field of the
  // base type take the derived controller.
  r.Register<RangedAttackBase>("RangedAttackBase");
  // The soldier chain starts here: SoldierCore sits on BaseCharacter, and both Character and
  // CharacterEngie sit on SoldierCore.
  r.Register<SoldierCore, BaseCharacter>("SoldierCore");
  r.Register<Character, SoldierCore>("Character");
  r.Register<CharacterEngie, SoldierCore>("CharacterEngie");
  // The medic's base is CharacterEngie, not SoldierCore, so its chain has four levels, counting
  // BaseCharacter and itself.
  r.Register<CharacterMedic, CharacterEngie>("CharacterMedic");
  // Weapons: the ranged attack controller, projectiles and charges.
  r.Register<archer, RangedAttackBase>("archer");
  // No line from here on names a base, so inheritance sets no order among these types.
  r.Register<Arrow>("Arrow");
  r.Register<DestroyOnCollision>("DestroyOnCollision");
  r.Register<Grenade>("Grenade");
  r.Register<GrenadeGroup>("GrenadeGroup");
  r.Register<ExplodeNearEnemy>("ExplodeNearEnemy");
  // Energy balls and repair spheres.
  r.Register<EnergyBall>("EnergyBall");
  r.Register<ShootEnergyBall>("ShootEnergyBall");
  r.Register<RepairSphere>("RepairSphere");
  // Cover points and the ragdoll.
  r.Register<CrouchCover>("CrouchCover");
  r.Register<RagdollController>("RagdollController");
  // Small behaviours of the soldier templates: clip-event relays and attack extras.
  r.Register<ShootArrowAnimationEvent>("ShootArrowAnimationEvent");
  // Holds its carrier as a plain Component and calls it by method id, so it depends on no vehicle
  // type.
  r.Register<ShootTankAnimationEvent>("ShootTankAnimationEvent");
  r.Register<AttackSoundAnimationEvent>("AttackSoundAnimationEvent");
  r.Register<SetAgentRadiusOnAttack>("SetAgentRadiusOnAttack");
  r.Register<SniperRecoil>("SniperRecoil");
  r.Register<SoldierEjecting>("SoldierEjecting");
  r.Register<SpikesRotateOnAttack>("SpikesRotateOnAttack");
  r.Register<WeaponContainerUI>("WeaponContainerUI");
}

}  // namespace game
