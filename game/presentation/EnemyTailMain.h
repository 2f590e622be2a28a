// The shared cooldown of a head's tail pieces: time since one of them last jumped.
#pragma once

#include "engine/core/Component.h"

namespace game {

class EnemyTailMain : public engine::Component {
 public:
  float LastTailTime = 0;  ///< seconds

  void Update() override;
  static void Reflect(engine::Reflector<EnemyTailMain>& r);
};

}  // namespace game
