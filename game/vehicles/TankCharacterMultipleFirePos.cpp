// The multi-barrel tank's differences from the tank.
#include "game/vehicles/TankCharacterMultipleFirePos.h"

namespace game {

// Gives the multi-barrel tank its rules, passes each new opponent on to the extra turrets, and
// fires from its muzzles in turn. One shared effect is moved to the current muzzle before it
// plays, and firingPosIndex remembers the next one. Each shot also orders one extra turret to
// fire, which follows with its own delay.
const VehicleRules& TankCharacterMultipleFirePos::Rules() const {
  static const VehicleRules rules = [] {
    VehicleRules r = SpawnedInPlayTankRules();
    r.haltsForCloseTarget = false;
    r.deathNeedsPermission = true;
    return r;
  }();
  return rules;
}

void TankCharacterMultipleFirePos::SetNewOpponent(engine::Transform* target) {
  // The base takes the opponent first; the turrets then get the same pointer, a null one included.
  VehicleCore::SetNewOpponent(target);
  for (const auto& t : _additionalTurrets)
    if (AdditionalTurret* turret = t.Get()) turret->SetTarget(target);
}

void TankCharacterMultipleFirePos::Fire() {
  engine::Transform* target = AimTarget();
  if (engine::ParticleSystem* fx = FiringParticles.Get()) {
    if (!_firingPosArray.empty()) {
      // Guards against an index beyond the current list, as the field can be set from outside and
      // the list can shrink.
      if (firingPosIndex >= static_cast<int>(_firingPosArray.size())) firingPosIndex = 0;
      if (const engine::Transform* muzzle = _firingPosArray[static_cast<size_t>(firingPosIndex)].Get()) {
        fx->transform().SetPosition(muzzle->position());
        fx->transform().SetRotation(muzzle->rotation());
      }
      // Advances even when the muzzle entry is empty, so one unset point cannot hold up the turn:
      // three points give 0, 1, 2, 0.
      firingPosIndex = (firingPosIndex + 1) % static_cast<int>(_firingPosArray.size());
    }
    PlayMuzzle();
    if (target) BurstAt(kShellBurst, *target);
  }
  attackCooldownTimer = 0;
  shootingDuration = DrawShootingDuration();
  // One extra turret joins each shot; the draw leaves out the last of two or more.
  const int n = static_cast<int>(_additionalTurrets.size());
  // With three turrets the draw gives 0 or 1, with two it gives 0, and a single turret needs no
  // draw.
  const int i = n > 1 ? engine::Random::RangeExclusive(0, n - 1) : 0;
  // The count check keeps index 0 from reading an empty list. A null target may be passed on,
  // because AdditionalTurret::Fire drops such a shot.
  if (n > 0)
    if (AdditionalTurret* turret = _additionalTurrets[static_cast<size_t>(i)].Get()) turret->OnFire(target, IsEnemy());
}

bool TankCharacterMultipleFirePos::LeaveRemains() {
  LeaveWreck(DestroyedTemplate, kSmallExplosion, false);
  return true;
}

void TankCharacterMultipleFirePos::Reflect(engine::Reflector<TankCharacterMultipleFirePos>& r) {
  r.Live("firingPosIndex", &TankCharacterMultipleFirePos::firingPosIndex);
  r.Field("_firingPosArray", &TankCharacterMultipleFirePos::_firingPosArray)
      .Field("_scrollingUVsA", &TankCharacterMultipleFirePos::_scrollingUVsA)
      .Field("_scrollingUVsB", &TankCharacterMultipleFirePos::_scrollingUVsB)
      .Field("_additionalTurrets", &TankCharacterMultipleFirePos::_additionalTurrets);
}

}  // namespace game
