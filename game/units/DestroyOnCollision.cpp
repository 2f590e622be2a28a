// Self-removal on touching a tagged object or a wall further along x.
#include "game/units/DestroyOnCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

// Runs the same check when a trigger contact begins and while it lasts, and destroys this object
// for a matching tag or, under stricter conditions, for a wall.
void DestroyOnCollision::CheckCollider(engine::Collider* other) {
  if (!other) return;
  const engine::GameObject& o = other->gameObject();
  if (o.CompareTag(_tagName)) {
    world().Destroy(&gameObject());
    return;
  }
  // With both flags on and this object at x 5, a wall at 7 destroys it, while one at 5 or 3 does
  // not.
  if (o.CompareTag("Wall") && o.transform().position().x > transform().position().x && _destroyForwardRoadItems &&
      _destroysWalls)
    world().Destroy(&gameObject());
}

void DestroyOnCollision::Reflect(engine::Reflector<DestroyOnCollision>& r) {
  r.Field("_tagName", &DestroyOnCollision::_tagName)
      .Field("_destroyForwardRoadItems", &DestroyOnCollision::_destroyForwardRoadItems)
      .Field("_destroysWalls", &DestroyOnCollision::_destroysWalls);
  r.Method("CheckCollider", &DestroyOnCollision::CheckCollider);
}

}  // namespace game
