// A castle-battle scene's singleton with the enemy castle's reference points.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class EnemyCastleVisuals : public engine::Component {
 public:
  static inline engine::Ref<EnemyCastleVisuals> Instance;  ///< stored when it starts

  engine::Ref<engine::Transform> DefensePosOpponent;
  engine::Ref<engine::Transform> GatePosEnemy;
  engine::Ref<engine::Transform> CameraMaxX;

  void Start() override;
  static void Reflect(engine::Reflector<EnemyCastleVisuals>& r);
};

}  // namespace game
