// Road chain.
#include "game/presentation/CreateRoads.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/ResourceSpawner.h"
#include "game/presentation/RoadSegment.h"

namespace game {

// Builds the road in one pass at start: a segment is spawned at nextPosition, turned, and its
// NextPos then becomes the place of the following one. An unusable segment ends the chain early,
// and the last good one still shows its building.
void CreateRoads::Reflect(engine::Reflector<CreateRoads>& r) { r.Field("nextPosition", &CreateRoads::nextPosition); }

void CreateRoads::Start() {
  engine::RandomStream& random = world().random();
  nextPosition = transform().position();
  RoadSegment* last = nullptr;
  for (int i = 0; i < kSegments; ++i) {
    // Every segment starts from the builder's own rotation, not from the one before it.
    engine::GameObject* o = ResourceSpawner::Spawn(kSegmentPath, nextPosition, transform().rotation());
    RoadSegment* segment = o ? o->GetComponent<RoadSegment>() : nullptr;
    if (!segment) {
      engine::Debug::LogError(std::string("CreateRoads: no RoadSegment at '") + kSegmentPath + "'; road ends");
      if (o) world().Destroy(o);
      break;
    }
    o->transform().SetParent(&transform(), true);
    // Two separate draws: a quarter of the segments bend slightly, and a quarter of the rest,
    // about 19%, turn a right angle; some 56% stay straight.
    if (random.Value() > 0.75f) {
      o->transform().Rotate(engine::math::Up, static_cast<float>(random.Range(-30, 29)));
    } else if (random.Value() > 0.75f) {
      o->transform().Rotate(engine::math::Up, random.Value() > 0.5f ? 90.f : -90.f);
    }
    // Read after the turn, so a NextPos placed under the segment has already swung round with it.
    if (engine::Transform* next = segment->NextPos.Get()) nextPosition = next->position();
    last = segment;
  }
  if (last)
    if (engine::GameObject* building = last->FinalBuildingSpawner.Get()) building->SetActive(true);
}

}  // namespace game
