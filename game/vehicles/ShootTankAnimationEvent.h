// Relays the attack animation's shot event to the animated missile carrier.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicles/TankCharacterMissilesAnimated.h"

namespace game {

class ShootTankAnimationEvent : public engine::Component {
 public:
  engine::Ref<TankCharacterMissilesAnimated> _archer;

  void OnShoot() {
    if (TankCharacterMissilesAnimated* carrier = _archer.Get()) carrier->OnForceShoot();
  }

  static void Reflect(engine::Reflector<ShootTankAnimationEvent>& r) {
    r.Field("_archer", &ShootTankAnimationEvent::_archer);
    r.Method("OnShoot", &ShootTankAnimationEvent::OnShoot);
  }
};

}  // namespace game
