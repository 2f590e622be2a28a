// Deletes the fences it touches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

class DestroyOverlappingFence : public engine::Component {
 public:
  /// The test run for every collider that enters or stays in the trigger volume.
  void CheckOverlap(engine::Collider* other);
  void OnTriggerEnter(engine::Collider* other) { CheckOverlap(other); }
  void OnTriggerStay(engine::Collider* other) { CheckOverlap(other); }

  static void Reflect(engine::Reflector<DestroyOverlappingFence>& r);
};

}  // namespace game
