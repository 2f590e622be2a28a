// The ragdoll's throw.
#include "game/units/RagdollController.h"

namespace game {

// Pushes the linked rigidbody with the same force on all three world axes, and does nothing when
// no body is linked.
void RagdollController::AddExplosiveForce() {
  if (engine::Rigidbody* body = _forceAddPoint.Get()) {
    const float f = static_cast<float>(force);
    // A force of 10000 gives a vector about 17320 long.
    body->AddForce({f, f, f}, engine::ForceMode::Force);
  }
}

void RagdollController::Reflect(engine::Reflector<RagdollController>& r) {
  r.Field("_forceAddPoint", &RagdollController::_forceAddPoint).Field("force", &RagdollController::force);
  r.Method("AddExplosiveForce", &RagdollController::AddExplosiveForce);
}

}  // namespace game
