// A castle-battle scene's singleton with the player castle's reference points; GatePosPlayer is where deployed units come.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class PlayerCastleVisuals : public engine::Component {
 public:
  static inline engine::Ref<PlayerCastleVisuals> Instance;  ///< stored when it starts

  engine::Ref<engine::Transform> DefensePosPlayer;
  engine::Ref<engine::Transform> GatePosPlayer;
  engine::Ref<engine::Transform> CameraMinX;

  void Start() override;
  static void Reflect(engine::Reflector<PlayerCastleVisuals>& r);
};

}  // namespace game
