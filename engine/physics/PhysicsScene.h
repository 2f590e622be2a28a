// The Bullet side of a world's physics (internal to engine/physics): one collision object per
// static or trigger collider, one rigid body with a compound of its solid colliders per body.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <compare>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/CastIndex.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

class Rigidbody;
class World;

struct Pose {
  Vector3 position{0};
  Quaternion rotation{1, 0, 0, 0};
  friend bool operator==(const Pose&, const Pose&) = default;
};

struct BodyEntry;

struct ColliderEntry {
  Ref<Collider> collider;
  uint64_t id = 0;        // the collider's instanceId
  uint64_t objectId = 0;  // its object's instanceId
  uint32_t objectSlot = 0;  // its object's handle slot
  uint64_t seq = 0;       // registration order
  BodyEntry* body = nullptr;
  uint64_t chainKey = 0;  // the parent chain the attachment was found for
  bool reattach = true;   // a body came or went at or above it: find its body again
  ColliderShape shape;    // scaled, as built
  Vector3 scale{1};       // the object's lossy scale, as built
  bool trigger = false;
  bool built = false;
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btCollisionObject> object;  // own object: static colliders and triggers
  int childIndex = -1;                        // in the body's compound when solid on a body
  Pose pose;                                  // last pushed: world pose, or pose in the body
};

/// Colliders by their object. Every transform under a moved one is looked up, and most hold no
/// collider: a count per handle slot answers those without hashing.
class ObjectColliders {
 public:
  /// By the entry's object (`objectId`, `objectSlot`).
  void Insert(ColliderEntry* e);
  void Erase(ColliderEntry* e);
  /// The object's colliders, or null for none.
  const std::vector<ColliderEntry*>* Find(const GameObject& go) const;

 private:
  std::unordered_map<uint64_t, std::vector<ColliderEntry*>> byObject_;  // by object instanceId
  std::vector<uint32_t> atSlot_;  // entries whose object holds (or held) each handle slot
};

struct BodyEntry {
  Ref<Rigidbody> rb;
  uint64_t id = 0;
  uint64_t objectId = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderEntry*> solids;  // compound children, in child order
  bool compoundDirty = true;
  bool inWorld = false;
  // Parameters as applied to Bullet, to notice when the game changes them.
  float mass = -1, drag = -1, angularDrag = -1, dragStep = -1;
  bool kinematic = false, gravity = true;
  int constraints = -1;
  Pose pose;            // the transform as last pushed or pulled
  uint64_t poseAt = 0;  // the transform clock when `pose` was read off the transform
};

/// Two colliders touching, lower instanceId first.
struct ContactKey {
  uint64_t a = 0, b = 0;
  bool trigger = false;
  friend auto operator<=>(const ContactKey&, const ContactKey&) = default;
};
struct ContactPair {
  ContactKey key;
  Ref<Collider> a, b;
};

class PhysicsScene {
 public:
  explicit PhysicsScene(World& world);
  ~PhysicsScene();

  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);

  /// Follows the transforms: attachments, shapes, static and kinematic poses, teleports.
  void Sync();
  /// The same for what changed since the last sync: every body, and the colliders on transforms
  /// that moved (or whose parents did), were added, or sit under a body added or removed. A shape
  /// or trigger flag changed on a collider that did not move waits for the next Step or Sync,
  /// unless `shapes` asks to look at every collider's shape too.
  void SyncMoved(bool shapes = false);
  /// What changed since the last sync, as SyncMoved, and every collider whose shape or trigger flag
  /// changed; then velocities set and forces added since the last step, and one Bullet step of `dt`.
  void Step(float dt);
  /// Dynamic bodies write their transforms and velocities.
  void Pull();
  /// Pairs touching after the last step, sorted by key, without objects marked for destroy.
  std::vector<ContactPair> Touching() const;

  /// Queries on the scene as last synced.
  /// Without `hit`, the first hit found ends the search (whether anything is hit, not what).
  bool Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int layerMask, bool triggers,
               RaycastHit* hit);
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask, bool triggers);

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);

  std::vector<ContactPair> contacts;  // as of the last step

  /// Which pairs Bullet should look at (see PhysicsWorld.h).
  bool Pairable(const btCollisionObject& a, const btCollisionObject& b) const;
  /// The collider a Bullet object and compound child index stand for.
  ColliderEntry* Resolve(const btCollisionObject* o, int childIndex) const;
  /// Whether a query with this mask and trigger choice sees the collider.
  static bool Visible(const ColliderEntry& e, int layerMask, bool triggers);

 private:
  struct PairFilter : btOverlapFilterCallback {
    PhysicsScene* scene = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  /// Each returns false for an entry whose component is gone.
  bool SyncBody(BodyEntry& b);
  bool SyncCollider(ColliderEntry& e);
  void Build(ColliderEntry& e, Collider& c);
  void Unbuild(ColliderEntry& e);
  void RebuildBody(BodyEntry& b, Rigidbody& rb);
  void ApplyParameters(BodyEntry& b, Rigidbody& rb, bool force);
  void ApplyPending(BodyEntry& b, Rigidbody& rb);
  BodyEntry* FindBody(const Rigidbody* rb) const;
  void DropDead();
  /// Drops a collider entry from the lookups (not from the list).
  void Forget(ColliderEntry* e);
  /// A moved object's box in the broadphase; `distance` m since the last push.
  void Moved(btCollisionObject& o, float distance);

  /// Visits the colliders at and under the transforms moved since the last sync, and with `shapes`
  /// those whose size, centre or trigger flag changed, in registration order.
  void SyncColliders(const std::vector<Ref<Transform>>& moved, bool shapes);
  /// Whether a collider needs a visit: gone, moved (itself or an ancestor), or with `shapes` built
  /// with another shape or trigger flag than it has now.
  bool NeedsVisit(const ColliderEntry& e, bool shapes) const;
  /// Marks the colliders at and under the objects whose bodies came or went.
  void MarkReattach();

  World& world_;
  Vector3 gravity_{0, -9.81f, 0};
  float stepDt_ = 0.02f;

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  IndexedBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &config_};
  PairFilter filter_;

  std::vector<std::unique_ptr<ColliderEntry>> colliders_;  // registration order
  std::unordered_map<uint64_t, ColliderEntry*> colliderById_;
  ObjectColliders collidersByObject_;
  uint64_t nextSeq_ = 0;
  std::vector<Ref<Transform>> moved_;    // the last sync's moves, kept for its storage
  std::vector<ColliderEntry*> visit_;        // a sync's colliders to look at, kept for its storage
  std::vector<const Transform*> walk_;       // a sync's subtree walk, kept for its storage
  std::vector<Ref<Transform>> pending_;  // objects whose colliders need a look though nothing moved
  std::vector<Ref<Transform>> reattach_;  // objects whose body came or went (pending as well)
  bool syncAll_ = true;                  // the next sync visits every collider
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::unordered_map<uint64_t, BodyEntry*> bodyById_;
  // Shapes a compound may still point at until it is rebuilt.
  std::vector<std::unique_ptr<btCollisionShape>> retired_;
};

}  // namespace engine
