// Physics queries: the static entry points, on the current world's physics scene.
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
// Looked up at the time of the call, so a change in the hierarchy since the cast shows in the
// answer.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
  World* w = World::TryCurrent();
  // With no current world this reports no hit and leaves `hit` as it was.
  return w && w->Module<PhysicsWorld>().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggers triggers) {
  const float length = math::Distance(start, end);
  // Written as a negated test so a NaN length is refused along with zero, before the division
  // below.
  if (!(length > 0)) return false;
  // Dividing by the length makes a unit direction, so the length serves as the distance limit: (0,
  // 0, 0) to (0, 3, 4) casts along (0, 0.6, 0.8) for 5.
  return Raycast(Ray{start, (end - start) / length}, hit, length, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggers triggers) {
  const float length = math::Distance(start, end);
  if (!(length > 0)) return false;
  World* w = World::TryCurrent();
  // Takes no `RaycastHit`, since only the yes or no comes back; the segment is turned into a ray
  // just as in the overload above.
  return w && w->Module<PhysicsWorld>().RaycastAny(Ray{start, (end - start) / length}, length, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
  World* w = World::TryCurrent();
  // No current world gives an empty list, the same as touching nothing.
  if (!w) return {};
  return w->Module<PhysicsWorld>().OverlapSphere(center, radius, layerMask, triggers);
}

}  // namespace engine
