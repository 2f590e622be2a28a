// What a soldier drives on its ranged-attack controller: the fire permission and the four calls
// (shot particles, stop, grenade throw). The controller itself derives from this and registers
// as a subtype, so a soldier's `_archer` field takes it by object path.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

class RangedAttackBase : public engine::Component {
 public:
  /// Fire permission: the soldier raises it when a ranged attack animation starts.
  bool ArcherCanShoot = false;

  /// Turns the shot particles on.
  virtual void ForceShootParticles() {}
  /// Back to idle, particles off.
  virtual void ForceStopShooting() {}
  /// Switches to the grenade throw, which spawns and throws the grenade.
  virtual void StartActionThrowGrenade() {}

  static void Reflect(engine::Reflector<RangedAttackBase>& r) {
    r.Live("ArcherCanShoot", &RangedAttackBase::ArcherCanShoot);
    r.Method("ForceShootParticles", &RangedAttackBase::ForceShootParticles)
        .Method("ForceStopShooting", &RangedAttackBase::ForceStopShooting)
        .Method("StartActionThrowGrenade", &RangedAttackBase::StartActionThrowGrenade);
  }
};

}  // namespace game
