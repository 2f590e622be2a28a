// Hides its own object a set time after each enable (muzzle flashes, hit sparks).
#pragma once

#include "engine/core/Component.h"

namespace game {

class DeactivateAfterTime : public engine::Component {
 public:
  float _deactivateTime = 0.1f;  ///< seconds after enable
  float _timer = 0;

  void OnEnable() override;
  void Update() override;
  static void Reflect(engine::Reflector<DeactivateAfterTime>& r);
};

}  // namespace game
