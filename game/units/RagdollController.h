// The body a dead soldier leaves behind; a grenade death throws it.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class RagdollController : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> _forceAddPoint;
  int force = 10000;  ///< on each world axis, as a continuous force

  /// The soldier's death calls this when a grenade killed it.
  void AddExplosiveForce();

  static void Reflect(engine::Reflector<RagdollController>& r);
};

}  // namespace game
