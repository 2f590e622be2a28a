// Fence removal.
#include "game/presentation/DestroyOverlappingFence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace game {

// Sends both trigger events through one tag test, with no regard to direction or distance. The
// stay event also catches a fence that was not yet tagged when it entered.
void DestroyOverlappingFence::Reflect(engine::Reflector<DestroyOverlappingFence>& r) {
  r.Method("OnTriggerEnter", &DestroyOverlappingFence::OnTriggerEnter)
      .Method("OnTriggerStay", &DestroyOverlappingFence::OnTriggerStay);
}

void DestroyOverlappingFence::CheckOverlap(engine::Collider* other) {
  if (other && other->gameObject().CompareTag("Fence")) world().Destroy(&other->gameObject());
}

}  // namespace game
