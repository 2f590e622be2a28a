// Deletes objects of its tag that it touches ahead of it along +z and close to it; it removes itself 1.4 s after it
// starts, so it clears only what lies there at first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

class DestroyOverlappingForward : public engine::Component {
 public:
  std::string _tagName = "RoadItem";
  float _minDistToDestroy = 1;  ///< objects nearer than this go
  bool _useMinDist = true;      ///< off: every object ahead goes
  float lifetime = 1.4f;        ///< seconds from start until the component removes itself
  /// The test run for every collider that enters or stays in the trigger volume.
  void CheckOverlap(engine::Collider* other);
  void OnTriggerEnter(engine::Collider* other) { CheckOverlap(other); }
  void OnTriggerStay(engine::Collider* other) { CheckOverlap(other); }
  void RemoveSelf();
  void Start() override;
  static void Reflect(engine::Reflector<DestroyOverlappingForward>& r);
};

}  // namespace game
