// Forward overlap removal for the first moments.
#include "game/presentation/DestroyOverlappingForward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace game {

// Clears tagged objects ahead for a short time after start. Start schedules RemoveSelf by name, so
// the string there must match the registered method; until it runs, both trigger events feed
// CheckOverlap.
void DestroyOverlappingForward::Reflect(engine::Reflector<DestroyOverlappingForward>& r) {
  r.Field("_tagName", &DestroyOverlappingForward::_tagName)
      .Field("_minDistToDestroy", &DestroyOverlappingForward::_minDistToDestroy)
      .Field("_useMinDist", &DestroyOverlappingForward::_useMinDist)
      .Field("lifetime", &DestroyOverlappingForward::lifetime)
      .Method("OnTriggerEnter", &DestroyOverlappingForward::OnTriggerEnter)
      .Method("OnTriggerStay", &DestroyOverlappingForward::OnTriggerStay)
      .Method("RemoveSelf", &DestroyOverlappingForward::RemoveSelf);
}

void DestroyOverlappingForward::Start() { Invoke("RemoveSelf", lifetime); }

// Destroys the component alone; the object that carries it stays.
void DestroyOverlappingForward::RemoveSelf() { world().Destroy(this); }

void DestroyOverlappingForward::CheckOverlap(engine::Collider* other) {
  // A requested removal may not have taken effect yet, so trigger events can still arrive and are
  // ignored from here on.
  if (!other || destroyRequested()) return;
  engine::GameObject& o = other->gameObject();
  if (!o.CompareTag(_tagName)) return;
  const engine::Vector3 here = transform().position();
  const engine::Vector3 there = o.transform().position();
  // Compares the objects' positions, not their collider surfaces: a touching item whose origin is
  // level or behind stays.
  if (!(there.z > here.z)) return;
  if (!_useMinDist || engine::math::Distance(here, there) < _minDistToDestroy) world().Destroy(&o);
}

}  // namespace game
