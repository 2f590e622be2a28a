// Animator start state and speed.
#include "game/presentation/SetAnimatorAnimationSpeed.h"

#include "engine/core/GameObject.h"

namespace game {

// Start plays the named state from time 0 and then sets the speed on the animator itself, not on
// that state; without an animator nothing happens.
void SetAnimatorAnimationSpeed::Reflect(engine::Reflector<SetAnimatorAnimationSpeed>& r) {
  r.Field("_animator", &SetAnimatorAnimationSpeed::_animator)
      .Field("_animationName", &SetAnimatorAnimationSpeed::_animationName)
      .Field("_speed", &SetAnimatorAnimationSpeed::_speed);
}

void SetAnimatorAnimationSpeed::Start() {
  engine::Animator* a = _animator.Get();
  if (!a) return;
  a->Play(_animationName, 0, 0.f);
  a->speed = _speed;
}

}  // namespace game
