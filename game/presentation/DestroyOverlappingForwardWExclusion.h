// Deletes objects of its tag that it touches ahead of it along +z within 1 unit, except the objects it is told to
// spare.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

class DestroyOverlappingForwardWExclusion : public engine::Component {
 public:
  std::string _tagName = "RoadItem";
  std::vector<engine::Ref<engine::GameObject>> _exclusions;  ///< never deleted
  /// The test run for every collider that enters or stays in the trigger volume.
  void CheckOverlap(engine::Collider* other);
  void OnTriggerEnter(engine::Collider* other) { CheckOverlap(other); }
  void OnTriggerStay(engine::Collider* other) { CheckOverlap(other); }

  static void Reflect(engine::Reflector<DestroyOverlappingForwardWExclusion>& r);
};

}  // namespace game
