// Starts an animator state from its beginning at a set speed.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace game {

class SetAnimatorAnimationSpeed : public engine::Component {
 public:
  engine::Ref<engine::Animator> _animator;
  std::string _animationName;
  float _speed = 1;

  void Start() override;
  static void Reflect(engine::Reflector<SetAnimatorAnimationSpeed>& r);
};

}  // namespace game
