// The attack-sound relay. The clip player sits on the model child, where no unit component
// listens, so without it the sword never sounds.
#include "game/units/AttackSoundAnimationEvent.h"

namespace game {

void AttackSoundAnimationEvent::OnShoot() {
  if (SoldierCore* c = _character.Get(); c && c->Acting()) c->PlayAttackSound();
}

void AttackSoundAnimationEvent::OnSwordAttackSound() {
  if (SoldierCore* c = _character.Get(); c && c->Acting()) c->OnSwordAttackSound();
}

void AttackSoundAnimationEvent::Reflect(engine::Reflector<AttackSoundAnimationEvent>& r) {
  r.Field("_character", &AttackSoundAnimationEvent::_character);
  r.Method("OnShoot", &AttackSoundAnimationEvent::OnShoot)
      .Method("OnSwordAttackSound", &AttackSoundAnimationEvent::OnSwordAttackSound);
}

}  // namespace game
