// Forward overlap removal with exclusions.
#include "game/presentation/DestroyOverlappingForwardWExclusion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace game {

// Tests colliders from both trigger events in turn for exclusion, tag, direction and distance, and
// deletes the object only if it passes them all.
void DestroyOverlappingForwardWExclusion::Reflect(engine::Reflector<DestroyOverlappingForwardWExclusion>& r) {
  r.Field("_tagName", &DestroyOverlappingForwardWExclusion::_tagName)
      .Field("_exclusions", &DestroyOverlappingForwardWExclusion::_exclusions)
      .Method("OnTriggerEnter", &DestroyOverlappingForwardWExclusion::OnTriggerEnter)
      .Method("OnTriggerStay", &DestroyOverlappingForwardWExclusion::OnTriggerStay);
}

void DestroyOverlappingForwardWExclusion::CheckOverlap(engine::Collider* other) {
  if (!other) return;
  engine::GameObject& o = other->gameObject();
  // Matches by object identity, so a child of a spared object with its own collider is not spared
  // unless it is listed too.
  for (const auto& spared : _exclusions)
    if (spared.Get() == &o) return;
  if (!o.CompareTag(_tagName)) return;
  const engine::Vector3 here = transform().position();
  const engine::Vector3 there = o.transform().position();
  // Both limits are strict: an object level in z, or exactly 1 unit away, stays.
  if (there.z > here.z && engine::math::Distance(here, there) < 1) world().Destroy(&o);
}

}  // namespace game
