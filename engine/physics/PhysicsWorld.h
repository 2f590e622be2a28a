// The physics scene of a world, on Bullet: steps it in the fixed step and reports contacts.
//
// How contacts are found and ordered: after each Bullet step, every contact manifold that has a
// point at or inside touching distance becomes a pair of colliders (a body's colliders are told
// apart by the compound child the point lies on). Pairs are keyed by the two colliders'
// instanceIds, lower first, and by whether they touch as a trigger, then sorted by that key, so
// the order never depends on memory addresses or on Bullet's internal order. Comparing the sorted
// pairs with those of the step before gives enter (new pairs), stay (every pair touching this
// step, the entering ones included) and exit (pairs gone); they are sent in that order, enters
// first, each list in key order, first to the lower id's side, then to the other. Each side gets
// the message on its collider's object and, if different, on its rigid body's object.
// Which pairs exist: anything against a dynamic body; a trigger against anything, except two
// triggers that both lack a body; never two solids that both lack a dynamic body (static,
// kinematic or transform-moved colliders pass through one another without messages).
// Leaving: a disabled collider or deactivated object leaves the scene at once, and the survivor
// gets the exit at the next step. An object marked for destroy drops out silently: once the
// message in flight has reached that object's components, no enter, stay or exit goes to it or
// names it as the other collider (so there is no exit for it either).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class PhysicsScene;
class Rigidbody;

class PhysicsWorld final : public WorldModule {
 public:
  static constexpr ModuleSlot kSlot = ModuleSlot::Physics;
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  /// Step 3: push what moved or changed shape, one Bullet step of `dt` s, pull dynamic
  /// transforms, then contact messages.
  void FixedStep(float dt) override;

  Vector3 gravity() const;  ///< m/s², (0, -9.81, 0) unless set
  void SetGravity(const Vector3& g);
  /// Brings the scene up to the transforms and colliders as they are now (O(colliders)).
  void SyncTransforms();
  /// Queries first bring the scene up to what moved since the last sync: transforms (position,
  /// rotation, scale, parent) and colliders and bodies coming and going, costing only what moved.
  /// A collider's size, centre or trigger flag changed with nothing moved waits for the next fixed
  /// step, which also looks at every collider's shape. A caller may switch this off and sync itself.
  bool autoSyncTransforms = true;
  /// Every sync (the fixed step's and each query's) visits the whole scene, as SyncTransforms
  /// does; for checking the moved-only syncs against it (a process-wide switch, read at each sync).
  static inline bool wholeSceneSync = false;

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers);
  /// Whether `ray` hits anything within `maxDistance` (the first hit found ends the search).
  bool RaycastAny(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers);
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask, QueryTriggers triggers);

  /// Called by colliders and bodies as they are enabled and disabled.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);

 private:
  void Dispatch();
  void SyncForQuery();
  std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace engine
