// Overlap removal by tag, and of walls ahead.
#include "game/presentation/DestroyOverlapping.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace game {

// Runs one test for both trigger events, so an object that fails it on entry is tested again while
// it stays, and can still go once positions or flags have changed.
void DestroyOverlapping::Reflect(engine::Reflector<DestroyOverlapping>& r) {
  r.Field("_tagName", &DestroyOverlapping::_tagName)
      .Field("_destroyForwardRoadItems", &DestroyOverlapping::_destroyForwardRoadItems)
      .Field("_destroysWalls", &DestroyOverlapping::_destroysWalls)
      .Method("OnTriggerEnter", &DestroyOverlapping::OnTriggerEnter)
      .Method("OnTriggerStay", &DestroyOverlapping::OnTriggerStay);
}

void DestroyOverlapping::CheckOverlap(engine::Collider* other) {
  if (!other) return;
  engine::GameObject& o = other->gameObject();
  // The tag match comes first and ignores direction and flags: with _tagName set to "Wall", walls
  // behind would go too.
  if (o.CompareTag(_tagName)) {
    world().Destroy(&o);
    return;
  }
  if (o.CompareTag("Wall") && o.transform().position().x > transform().position().x && _destroyForwardRoadItems &&
      _destroysWalls)
    world().Destroy(&o);
}

}  // namespace game
