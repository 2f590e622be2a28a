// One piece of road: where the next one joins, the final building it shows at the end of a chain,
// and the overlap remover that clears the scenery it lies on, switched on shortly after it starts.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RoadSegment : public engine::Component {
 public:
  engine::Ref<engine::Transform> NextPos;
  engine::Ref<engine::GameObject> FinalBuildingSpawner;  ///< inactive on the template
  engine::Ref<engine::GameObject> DestroyOverlapping;    ///< inactive on the template
  float overlapRemovalDelay = 0.12f;                     ///< seconds after start

  void EnableOverlapRemoval();

  void Start() override;
  static void Reflect(engine::Reflector<RoadSegment>& r);
};

}  // namespace game
