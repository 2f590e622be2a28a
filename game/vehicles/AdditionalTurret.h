// An extra gun turret of a multi-barrel tank: it aims with the tank's far target and fires a shell
// burst at it a moment after the main gun.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "game/presentation/AISmoothLookAT.h"

namespace game {

class AdditionalTurret : public engine::Component {
 public:
  /// Without an aiming component the turret reaches this far from its front point.
  static constexpr float kReach = 30;

  engine::Ref<AISmoothLookAT> _aiLookAt;  ///< optional
  engine::Ref<engine::Transform> _frontPoint;
  engine::Ref<engine::ParticleSystem> _muzzleFlash;
  std::string _explosionPath = "Game/GrenadeExplosive2";
  engine::Ref<engine::Transform> fireTarget;  ///< the pending shot's target
  bool fireIsEnemy = false;                   ///< the pending shot's side

  void SetTarget(engine::Transform* target);
  /// Fires at `target` for side `isEnemy` after a random moment of up to half a second.
  void OnFire(engine::Transform* target, bool isEnemy);
  void Fire();

  static void Reflect(engine::Reflector<AdditionalTurret>& r);
};

}  // namespace game
