// Passes the model's attack-sound clip events on to the foot unit on the root: the shot sound
// ("OnShoot") and the sword's swing ("OnSwordAttackSound").
#pragma once

#include "engine/core/Component.h"
#include "game/units/SoldierCore.h"

namespace game {

class AttackSoundAnimationEvent : public engine::Component {
 public:
  engine::Ref<SoldierCore> _character;

  void OnShoot();
  void OnSwordAttackSound();

  static void Reflect(engine::Reflector<AttackSoundAnimationEvent>& r);
};

}  // namespace game
