// Deletes the scenery it touches: objects of its tag anywhere, walls only ahead along +x.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

class DestroyOverlapping : public engine::Component {
 public:
  std::string _tagName = "RoadItem";
  bool _destroyForwardRoadItems = true;  ///< with `_destroysWalls`, walls ahead go too
  bool _destroysWalls = true;
  /// The test run for every collider that enters or stays in the trigger volume.
  void CheckOverlap(engine::Collider* other);
  void OnTriggerEnter(engine::Collider* other) { CheckOverlap(other); }
  void OnTriggerStay(engine::Collider* other) { CheckOverlap(other); }

  static void Reflect(engine::Reflector<DestroyOverlapping>& r);
};

}  // namespace game
