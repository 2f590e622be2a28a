// Road segment.
#include "game/presentation/RoadSegment.h"

#include "engine/core/GameObject.h"

namespace game {

// Start only schedules EnableOverlapRemoval by name after the delay, so the name given in Reflect
// and the string passed to Invoke must stay equal.
void RoadSegment::Reflect(engine::Reflector<RoadSegment>& r) {
  r.Field("NextPos", &RoadSegment::NextPos)
      .Field("FinalBuildingSpawner", &RoadSegment::FinalBuildingSpawner)
      .Field("DestroyOverlapping", &RoadSegment::DestroyOverlapping)
      .Field("overlapRemovalDelay", &RoadSegment::overlapRemovalDelay)
      .Method("EnableOverlapRemoval", &RoadSegment::EnableOverlapRemoval);
}

void RoadSegment::Start() { Invoke("EnableOverlapRemoval", overlapRemovalDelay); }

void RoadSegment::EnableOverlapRemoval() {
  // An empty reference leaves the segment without overlap removal.
  if (engine::GameObject* remover = DestroyOverlapping.Get()) remover->SetActive(true);
}

}  // namespace game
