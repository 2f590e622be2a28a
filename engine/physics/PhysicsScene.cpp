// PhysicsScene: keeps Bullet in step with the scene objects, steps it, reads contacts and answers
// queries. Bullet does all the simulation; this file only translates.
#include "engine/physics/PhysicsScene.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/RaySegments.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Which kind of entry a Bullet object's user pointer holds.
constexpr int kColliderObject = 0;
constexpr int kBodyObject = 1;
// How far from a surface a closed-form answer to a line of sight is trusted over Bullet's own
// convex cast, whose tolerances are a millimetre or so.
constexpr btScalar kSureBand = 0.05f;

// The ball the yes-or-no cast's closed form passes an object by first (see NearestRay::Settled),
// kept by the cast index: a collider's own shape at its place, or a body's only child at its place
// in the body.
SegmentBall CastBall(const btCollisionObject& o) {
  const btCollisionShape* shape = o.getCollisionShape();
  if (o.getUserIndex() == kColliderObject) return BallOf(*shape, o.getWorldTransform());
  if (!shape || !shape->isCompound()) return {};
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  if (compound->getNumChildShapes() != 1) return {};
  return BallOf(*compound->getChildShape(0), o.getWorldTransform() * compound->getChildTransform(0));
}

// A solid pair counts as touching up to this gap (m), so a resting body does not flicker
// between enter and exit as the solver settles it.
constexpr float kTouchSlop = 0.01f;

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }

Pose WorldPose(const Transform& t) { return {t.position(), t.rotation()}; }

Pose ShapeWorldPose(const Transform& t, const ColliderShape& s) { return {t.TransformPoint(s.center), t.rotation()}; }

Pose Relative(const Pose& parent, const Pose& child) {
  const Quaternion inv = glm::inverse(parent.rotation);
  return {inv * (child.position - parent.position), inv * child.rotation};
}

// Ancestors decide which body a collider belongs to; their handles make a cheap key.
uint64_t ChainKey(const Transform& t) {
  uint64_t k = 1469598103934665603ull;
  for (const Transform* p = t.parent(); p; p = p->parent()) {
    k ^= (uint64_t(p->handleIndex()) << 32) | p->handleGeneration();
    k *= 1099511628211ull;
  }
  return k;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
  constexpr float kMin = 1e-4f;
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const Vector3 half = glm::max(s.size * 0.5f, Vector3(kMin));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet rounds box corners by the margin; keep it well inside thin boxes.
      box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(s.size.x, kMin));
    case ColliderShape::Kind::Capsule: {
      const float r = std::max(s.size.x, kMin);
      const float cylinder = std::max(0.f, s.size.y - 2 * r);
      if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
  }
  return nullptr;
}

// Our drag scales velocity by (1 - drag * dt) each step; Bullet scales it by (1 - d)^dt.
float BulletDamping(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  const float keep = 1.f - drag * dt;
  if (keep <= 0) return 1;
  return std::clamp(1.f - std::pow(keep, 1.f / dt), 0.f, 1.f);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

constexpr float kVelocityPrediction = 8;
// A jump longer than this (m) is a placement, not motion: no stretching ahead.
constexpr float kTeleport = 5;

}  // namespace

void PhysicsScene::Moved(btCollisionObject& o, float distance) {
  dynamics_.updateSingleAabb(&o);
  btBroadphaseProxy* proxy = o.getBroadphaseHandle();
  if (distance > kTeleport && proxy)
    broadphase_.ForceAabb(proxy, &dispatcher_);
}

// ---- set-up ----------------------------------------------------------------------------------

PhysicsScene::PhysicsScene(World& world) : world_(world) {
  world_.FollowMoves();
  filter_.scene = this;
  broadphase_.index.ballOf = &CastBall;
  // Units walk a few centimetres a step; stretching each box ahead of its motion spares the tree
  // a re-insert every step (the largest cost with a thousand moving units).
  broadphase_.setVelocityPrediction(kVelocityPrediction);
  dynamics_.getPairCache()->setOverlapFilterCallback(&filter_);
  dynamics_.setGravity(ToBt(gravity_));
}

PhysicsScene::~PhysicsScene() {
  for (auto& e : colliders_)
    if (e->object) dynamics_.removeCollisionObject(e->object.get());
  for (auto& b : bodies_)
    if (b->inWorld) dynamics_.removeRigidBody(b->body.get());
}

void PhysicsScene::SetGravity(const Vector3& g) {
  if (!Finite(g)) return;
  gravity_ = g;
  dynamics_.setGravity(ToBt(g));
  for (auto& b : bodies_)
    if (b->inWorld && b->gravity && !b->kinematic) {
      b->body->setGravity(ToBt(g));
      b->body->activate(true);
    }
}

void PhysicsScene::Add(Collider& c) {
  if (colliderById_.count(c.instanceId())) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = Ref<Collider>(&c);
  e->id = c.instanceId();
  e->objectId = c.gameObject().instanceId();
  e->seq = nextSeq_++;
  e->objectSlot = c.gameObject().handleIndex();
  colliderById_[e->id] = e.get();
  collidersByObject_.Insert(e.get());
  pending_.push_back(Ref<Transform>(&c.transform()));
  colliders_.push_back(std::move(e));
}

void PhysicsScene::Forget(ColliderEntry* e) {
  colliderById_.erase(e->id);
  collidersByObject_.Erase(e);
}

void ObjectColliders::Insert(ColliderEntry* e) {
  byObject_[e->objectId].push_back(e);
  if (e->objectSlot >= atSlot_.size()) atSlot_.resize(e->objectSlot + 1, 0);
  ++atSlot_[e->objectSlot];
}

const std::vector<ColliderEntry*>* ObjectColliders::Find(const GameObject& go) const {
  const uint32_t slot = go.handleIndex();
  if (slot >= atSlot_.size() || atSlot_[slot] == 0) return nullptr;
  auto it = byObject_.find(go.instanceId());
  return it == byObject_.end() ? nullptr : &it->second;
}

void ObjectColliders::Erase(ColliderEntry* e) {
  auto it = byObject_.find(e->objectId);
  if (it == byObject_.end()) return;
  auto& list = it->second;
  const auto at = std::find(list.begin(), list.end(), e);
  if (at == list.end()) return;
  list.erase(at);
  --atSlot_[e->objectSlot];
  if (list.empty()) byObject_.erase(it);
}

void PhysicsScene::Remove(Collider& c) {
  auto it = colliderById_.find(c.instanceId());
  if (it == colliderById_.end()) return;
  ColliderEntry* e = it->second;
  Unbuild(*e);
  Forget(e);
  colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(), [e](const auto& p) { return p.get() == e; }));
}

void PhysicsScene::Add(Rigidbody& rb) {
  if (bodyById_.count(rb.instanceId())) return;
  auto b = std::make_unique<BodyEntry>();
  b->rb = Ref<Rigidbody>(&rb);
  b->id = rb.instanceId();
  b->objectId = rb.gameObject().instanceId();
  b->compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b->compound.get());
  b->body = std::make_unique<btRigidBody>(info);
  b->body->setUserIndex(kBodyObject);
  b->body->setUserPointer(b.get());
  // Bullet's default would put slow bodies to sleep at 0.8 m/s; only near-rest should.
  b->body->setSleepingThresholds(0.05f, 0.05f);
  b->pose = WorldPose(rb.transform());
  b->poseAt = world_.transformClock();
  b->body->setWorldTransform(ToBt(b->pose));
  b->body->setInterpolationWorldTransform(ToBt(b->pose));
  bodyById_[b->id] = b.get();
  bodies_.push_back(std::move(b));
  // The colliders at and under it now belong to it.
  pending_.push_back(Ref<Transform>(&rb.transform()));
  reattach_.push_back(Ref<Transform>(&rb.transform()));
}

void PhysicsScene::Remove(Rigidbody& rb) {
  auto it = bodyById_.find(rb.instanceId());
  if (it == bodyById_.end()) return;
  BodyEntry* b = it->second;
  if (b->inWorld) dynamics_.removeRigidBody(b->body.get());
  for (auto& e : colliders_) {
    if (e->body != b) continue;
    Unbuild(*e);
    e->body = nullptr;
  }
  bodyById_.erase(it);
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [b](const auto& p) { return p.get() == b; }));
  // Its colliders fall to a body further up, or become static.
  pending_.push_back(Ref<Transform>(&rb.transform()));
  reattach_.push_back(Ref<Transform>(&rb.transform()));
}

BodyEntry* PhysicsScene::FindBody(const Rigidbody* rb) const {
  if (!rb) return nullptr;
  auto it = bodyById_.find(rb->instanceId());
  return it == bodyById_.end() ? nullptr : it->second;
}

// ---- following the transforms ----------------------------------------------------------------

void PhysicsScene::DropDead() {
  // Components always unregister in their disable callback; this only guards against a miss.
  for (auto it = colliders_.begin(); it != colliders_.end();) {
    if ((*it)->collider) {
      ++it;
      continue;
    }
    Unbuild(**it);
    Forget(it->get());
    it = colliders_.erase(it);
  }
  for (auto it = bodies_.begin(); it != bodies_.end();) {
    if ((*it)->rb) {
      ++it;
      continue;
    }
    BodyEntry* b = it->get();
    if (b->inWorld) dynamics_.removeRigidBody(b->body.get());
    for (auto& e : colliders_)
      if (e->body == b) {
        Unbuild(*e);
        e->body = nullptr;
      }
    bodyById_.erase(b->id);
    it = bodies_.erase(it);
    // Its object is gone: no telling which colliders it held.
    syncAll_ = true;
    for (auto& e : colliders_) e->reattach = true;
  }
}

void PhysicsScene::Sync() {
  syncAll_ = true;
  SyncMoved();
}

void PhysicsScene::SyncMoved(bool shapes) {
  bool dead = false;
  // Bodies first: a MovePosition lands on the transform here, and counts as a move below.
  for (auto& b : bodies_) dead |= !SyncBody(*b);
  if (dead) DropDead();
  MarkReattach();
  world_.TakeMoved(moved_);
  SyncColliders(moved_, shapes);
  for (auto& b : bodies_)
    if (b->compoundDirty) RebuildBody(*b, *b->rb.Get());
  retired_.clear();
}

namespace {

// Every collider at and under `root`.
template <typename Visit>
void ForSubtree(const Transform& root, const ObjectColliders& byObject, std::vector<const Transform*>& stack,
                Visit&& visit) {
  stack.push_back(&root);
  while (!stack.empty()) {
    const Transform* n = stack.back();
    stack.pop_back();
    if (const auto* list = byObject.Find(n->gameObject()))
      for (ColliderEntry* e : *list) visit(e);
    stack.insert(stack.end(), n->children().begin(), n->children().end());
  }
}

}  // namespace

void PhysicsScene::MarkReattach() {
  std::vector<const Transform*> stack;
  // An object gone before the sync took its colliders with it; one moved out from under it first
  // has a new parent chain, which sends it looking on its own.
  for (const Ref<Transform>& r : reattach_)
    if (const Transform* t = r.Get())
      ForSubtree(*t, collidersByObject_, stack, [](ColliderEntry* e) { e->reattach = true; });
  reattach_.clear();
}

bool PhysicsScene::NeedsVisit(const ColliderEntry& e, bool shapes) const {
  const Collider* c = e.collider.Get();
  if (!c) return true;  // the visit drops it
  for (const Transform* t = &c->transform(); t; t = t->parent())
    if (world_.TakenAsMoved(*t)) return true;
  // Unmoved, so the scale it was built at still holds.
  return shapes && e.built && (c->isTrigger != e.trigger || c->shape().Scaled(e.scale) != e.shape);
}

void PhysicsScene::SyncColliders(const std::vector<Ref<Transform>>& moved, bool shapes) {
  std::vector<ColliderEntry*>& visit = visit_;  // kept for its storage; empty between syncs
  if (syncAll_) {
    syncAll_ = false;
    pending_.clear();
    visit.reserve(colliders_.size());
    for (auto& e : colliders_) visit.push_back(e.get());
  } else {
    // What needs a look though nothing moved: few, so walked.
    std::vector<const Transform*>& stack = walk_;
    for (const Ref<Transform>& r : pending_)
      if (const Transform* t = r.Get())
        ForSubtree(*t, collidersByObject_, stack, [&visit](ColliderEntry* e) { visit.push_back(e); });
    pending_.clear();
    if (!shapes && moved.size() * 4 < colliders_.size()) {
      // A few moves (between queries): walk their subtrees.
      for (const Ref<Transform>& r : moved)
        if (const Transform* t = r.Get())
          ForSubtree(*t, collidersByObject_, stack, [&visit](ColliderEntry* e) { visit.push_back(e); });
    } else {
      // Much moved (a frame's units), or every shape to look at: ask each collider, which costs
      // less than walking every moved subtree, shared as they are.
      for (auto& e : colliders_)
        if (NeedsVisit(*e, shapes)) visit.push_back(e.get());
    }
    // The order of a full pass, so Bullet sees the same updates in the same order.
    std::sort(visit.begin(), visit.end(), [](const ColliderEntry* a, const ColliderEntry* b) { return a->seq < b->seq; });
    visit.erase(std::unique(visit.begin(), visit.end()), visit.end());
  }
  bool dead = false;
  for (ColliderEntry* e : visit) dead |= !SyncCollider(*e);
  visit.clear();
  if (dead) DropDead();
}

bool PhysicsScene::SyncBody(BodyEntry& b) {
  Rigidbody* alive = b.rb.Get();
  if (!alive) return false;
  Rigidbody& rb = *alive;
  Transform& t = rb.transform();
  if (rb.movePosition_) t.SetPosition(*rb.movePosition_);
  if (rb.moveRotation_) t.SetRotation(*rb.moveRotation_);
  rb.movePosition_.reset();
  rb.moveRotation_.reset();

  if (rb.isKinematic != b.kinematic) {
    // Bullet keeps static and moving bodies in different lists: it must re-add the body.
    b.kinematic = rb.isKinematic;
    b.compoundDirty = true;
  }
  if (b.inWorld) ApplyParameters(b, rb, false);

  // Nothing on the way up changed since the pose was read: it is what it was.
  if (t.UnchangedSince(b.poseAt)) return true;
  const Pose now = WorldPose(t);
  b.poseAt = world_.transformClock();
  if (now == b.pose) return true;
  const float jump = math::Distance(now.position, b.pose.position);
  b.pose = now;
  const btTransform xf = ToBt(now);
  b.body->setWorldTransform(xf);
  if (!b.kinematic) {
    // The game placed a dynamic body by hand: a teleport, not a sweep.
    b.body->setInterpolationWorldTransform(xf);
    b.body->activate(true);
  }
  if (b.inWorld) Moved(*b.body, jump);
  return true;
}

bool PhysicsScene::SyncCollider(ColliderEntry& e) {
  Collider* alive = e.collider.Get();
  if (!alive) return false;
  Collider& c = *alive;
  Transform& t = c.transform();

  const uint64_t chain = ChainKey(t);
  if (chain != e.chainKey || e.reattach) {
    e.chainKey = chain;
    e.reattach = false;
    BodyEntry* body = FindBody(c.attachedRigidbody());
    if (body != e.body) {
      Unbuild(e);
      e.body = body;
    }
  }
  const Vector3 scale = t.lossyScale();
  const ColliderShape shape = c.shape().Scaled(scale);
  if (e.built && (shape != e.shape || c.isTrigger != e.trigger || scale != e.scale)) Unbuild(e);
  if (!e.built) {
    e.shape = shape;
    e.scale = scale;
    e.trigger = c.isTrigger;
    Build(e, c);
    return true;
  }
  // On the body's own object, a solid only moves with the body (its offset is part of the shape).
  if (!e.object && e.objectId == e.body->objectId) return true;

  const Pose world = ShapeWorldPose(t, e.shape);
  if (e.object) {
    if (world == e.pose) return true;
    const float jump = math::Distance(world.position, e.pose.position);
    e.pose = world;
    e.object->setWorldTransform(ToBt(world));
    Moved(*e.object, jump);
  } else if (e.body && e.childIndex >= 0) {
    // A solid on a child object of the body: it may move relative to the body.
    const Pose local = Relative(WorldPose(e.body->rb->transform()), world);
    if (local == e.pose) return true;
    e.pose = local;
    e.body->compound->updateChildTransform(e.childIndex, ToBt(local), true);
    if (e.body->inWorld) dynamics_.updateSingleAabb(e.body->body.get());
  }
  return true;
}

void PhysicsScene::Build(ColliderEntry& e, Collider& c) {
  Transform& t = c.transform();
  e.btShape = MakeShape(e.shape);
  const Pose world = ShapeWorldPose(t, e.shape);
  if (e.body && !e.trigger) {
    e.pose = Relative(WorldPose(e.body->rb->transform()), world);
    e.body->solids.push_back(&e);
    e.body->compoundDirty = true;
  } else {
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.btShape.get());
    int flags = e.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->setUserIndex(kColliderObject);
    e.object->setUserPointer(&e);
    e.pose = world;
    e.object->setWorldTransform(ToBt(world));
    dynamics_.addCollisionObject(e.object.get(), 1, -1);
  }
  e.built = true;
}

void PhysicsScene::Unbuild(ColliderEntry& e) {
  if (e.object) {
    dynamics_.removeCollisionObject(e.object.get());
    e.object.reset();
  }
  if (e.body && e.childIndex >= 0) {
    auto& s = e.body->solids;
    s.erase(std::remove(s.begin(), s.end(), &e), s.end());
    e.body->compoundDirty = true;
  }
  e.childIndex = -1;
  if (e.btShape) retired_.push_back(std::move(e.btShape));
  e.built = false;
}

void PhysicsScene::RebuildBody(BodyEntry& b, Rigidbody& rb) {
  if (b.inWorld) dynamics_.removeRigidBody(b.body.get());
  auto compound = std::make_unique<btCompoundShape>(b.solids.size() > 4);
  for (size_t i = 0; i < b.solids.size(); ++i) {
    ColliderEntry* e = b.solids[i];
    e->childIndex = static_cast<int>(i);
    compound->addChildShape(ToBt(e->pose), e->btShape.get());
  }
  b.body->setCollisionShape(compound.get());
  b.compound = std::move(compound);
  b.compoundDirty = false;
  b.body->setWorldTransform(ToBt(b.pose));
  b.body->setInterpolationWorldTransform(ToBt(b.pose));
  // With world gravity switched off on the body, adding it keeps the gravity set here.
  ApplyParameters(b, rb, true);
  dynamics_.addRigidBody(b.body.get(), 1, -1);
  b.inWorld = true;
}

void PhysicsScene::ApplyParameters(BodyEntry& b, Rigidbody& rb, bool force) {
  btRigidBody& body = *b.body;
  const bool massChanged = force || rb.mass != b.mass || rb.constraints != b.constraints;
  if (massChanged) {
    b.mass = rb.mass;
    b.constraints = rb.constraints;
    if (b.kinematic) {
      body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                             ~btCollisionObject::CF_STATIC_OBJECT);
      body.setMassProps(0, btVector3(0, 0, 0));
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      if (rb.mass <= 0) Debug::LogOnce("rigidbody-mass", "Rigidbody: mass must be above 0; using a tiny mass");
      const float m = std::max(rb.mass, 1e-7f);
      btVector3 inertia(m * 0.1f, m * 0.1f, m * 0.1f);
      if (b.solids.size() == 1) b.solids[0]->btShape->calculateLocalInertia(m, inertia);
      else if (!b.solids.empty()) b.compound->calculateLocalInertia(m, inertia);
      body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setMassProps(m, inertia);
      if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
      body.activate(true);
    }
    const int k = rb.constraints;
    using C = RigidbodyConstraints;
    body.setLinearFactor(btVector3(k & C::FreezePositionX ? 0 : 1, k & C::FreezePositionY ? 0 : 1,
                                   k & C::FreezePositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(k & C::FreezeRotationX ? 0 : 1, k & C::FreezeRotationY ? 0 : 1,
                                    k & C::FreezeRotationZ ? 0 : 1));
    body.updateInertiaTensor();
  }
  const bool wantsGravity = rb.useGravity && !b.kinematic;
  if (force || wantsGravity != b.gravity) {
    b.gravity = wantsGravity;
    if (wantsGravity) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(ToBt(gravity_));
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
    body.activate(true);
  }
  if (force || rb.drag != b.drag || rb.angularDrag != b.angularDrag || stepDt_ != b.dragStep) {
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    b.dragStep = stepDt_;
    body.setDamping(BulletDamping(rb.drag, stepDt_), BulletDamping(rb.angularDrag, stepDt_));
  }
}

// ---- stepping --------------------------------------------------------------------------------

void PhysicsScene::ApplyPending(BodyEntry& b, Rigidbody& rb) {
  btRigidBody& body = *b.body;
  const Vector3 dv = rb.pendingVelocityChange_;
  const Vector3 angularImpulse = rb.pendingAngularImpulse_;
  const Vector3 dw = rb.pendingAngularVelocityChange_;
  rb.pendingVelocityChange_ = rb.pendingAngularImpulse_ = rb.pendingAngularVelocityChange_ = Vector3(0);
  const bool setVelocity = rb.velocityDirty_;
  rb.velocityDirty_ = false;
  const auto sleep = rb.sleepRequest_;
  rb.sleepRequest_ = Rigidbody::SleepRequest::None;
  if (b.kinematic) return;

  if (sleep == Rigidbody::SleepRequest::Sleep) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
  } else if (sleep == Rigidbody::SleepRequest::Wake) {
    body.activate(true);
  }
  if (setVelocity) {
    body.setLinearVelocity(ToBt(rb.velocity_) * body.getLinearFactor());
    body.setAngularVelocity(ToBt(rb.angularVelocity_) * body.getAngularFactor());
    body.activate(true);
  }
  if (dv != Vector3(0)) {
    body.setLinearVelocity(body.getLinearVelocity() + ToBt(dv) * body.getLinearFactor());
    body.activate(true);
  }
  if (angularImpulse != Vector3(0) || dw != Vector3(0)) {
    const btVector3 change = body.getInvInertiaTensorWorld() * ToBt(angularImpulse) + ToBt(dw);
    body.setAngularVelocity(body.getAngularVelocity() + change * body.getAngularFactor());
    body.activate(true);
  }
}

void PhysicsScene::Step(float dt) {
  if (dt <= 0) return;
  stepDt_ = dt;
  // The step moves most boxes: the cast index is refreshed when next asked, not patched box by box.
  broadphase_.index.MarkStale();
  SyncMoved(/*shapes=*/true);
  for (auto& b : bodies_) ApplyPending(*b, *b->rb.Get());
  // Bullet keeps contact points from step to step and only drops them once they drift apart
  // sideways or outwards; a trigger sliding straight through keeps a stale point deeper and
  // deeper. Trigger pairs start each step empty, so their points say what overlaps now.
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    if ((m->getBody0()->getCollisionFlags() | m->getBody1()->getCollisionFlags()) &
        btCollisionObject::CF_NO_CONTACT_RESPONSE)
      m->clearManifold();
  }
  // One step of exactly dt: no substeps, no interpolation.
  dynamics_.stepSimulation(dt, 0);
}

void PhysicsScene::Pull() {
  for (auto& b : bodies_) {
    Rigidbody* rb = b->rb.Get();
    if (!rb || !b->inWorld) continue;
    btRigidBody& body = *b->body;
    rb->velocity_ = FromBt(body.getLinearVelocity());
    rb->angularVelocity_ = FromBt(body.getAngularVelocity());
    rb->sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
    if (b->kinematic || rb->sleeping_) continue;
    Transform& t = rb->transform();
    const btTransform& xf = body.getWorldTransform();
    t.SetPosition(FromBt(xf.getOrigin()));
    t.SetRotation(FromBt(xf.getRotation()));
    // Read back what the transform holds, so the next sync sees no move by the game.
    b->pose = WorldPose(t);
    b->poseAt = world_.transformClock();
  }
}

// ---- contacts --------------------------------------------------------------------------------

ColliderEntry* PhysicsScene::Resolve(const btCollisionObject* o, int childIndex) const {
  if (!o || !o->getUserPointer()) return nullptr;
  if (o->getUserIndex() == kColliderObject) return static_cast<ColliderEntry*>(o->getUserPointer());
  const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
  if (b->solids.empty()) return nullptr;
  if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size())) return b->solids[childIndex];
  return b->solids.front();
}

bool PhysicsScene::Pairable(const btCollisionObject& a, const btCollisionObject& b) const {
  struct Side {
    const BodyEntry* body = nullptr;
    uint64_t object = 0;
    bool trigger = false;
    bool dynamic = false;
  };
  auto side = [](const btCollisionObject& o, Side& s) {
    if (!o.getUserPointer()) return false;
    if (o.getUserIndex() == kColliderObject) {
      const auto* e = static_cast<const ColliderEntry*>(o.getUserPointer());
      s = {e->body, e->objectId, e->trigger, false};
      return true;
    }
    const auto* body = static_cast<const BodyEntry*>(o.getUserPointer());
    if (body->solids.empty()) return false;  // a body made of triggers only: its triggers pair instead
    s = {body, body->objectId, false, !body->kinematic};
    return true;
  };
  Side x, y;
  if (!side(a, x) || !side(b, y)) return false;
  if (x.body && x.body == y.body) return false;
  if (x.object == y.object) return false;
  if (x.dynamic || y.dynamic) return true;
  if (!x.trigger && !y.trigger) return false;
  if (x.trigger && y.trigger && !x.body && !y.body) return false;
  return true;
}

bool PhysicsScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  return scene->Pairable(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                         *static_cast<const btCollisionObject*>(p1->m_clientObject));
}

std::vector<ContactPair> PhysicsScene::Touching() const {
  std::vector<ContactPair> out;
  auto& dispatcher = const_cast<btCollisionDispatcher&>(dispatcher_);
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      ColliderEntry* x = Resolve(m->getBody0(), p.m_index0);
      ColliderEntry* y = Resolve(m->getBody1(), p.m_index1);
      if (!x || !y || x == y) continue;
      const bool trigger = x->trigger || y->trigger;
      if (p.getDistance() > (trigger ? 0.f : kTouchSlop)) continue;
      Collider* cx = x->collider.Get();
      Collider* cy = y->collider.Get();
      if (!cx || !cy || cx->gameObject().destroyRequested() || cy->gameObject().destroyRequested()) continue;
      if (x->id > y->id) {
        std::swap(x, y);
        std::swap(cx, cy);
      }
      out.push_back({{x->id, y->id, trigger}, Ref<Collider>(cx), Ref<Collider>(cy)});
    }
  }
  std::sort(out.begin(), out.end(), [](const ContactPair& l, const ContactPair& r) { return l.key < r.key; });
  out.erase(std::unique(out.begin(), out.end(), [](const ContactPair& l, const ContactPair& r) { return l.key == r.key; }),
            out.end());
  return out;
}

// ---- queries ---------------------------------------------------------------------------------

bool PhysicsScene::Visible(const ColliderEntry& e, int layerMask, bool triggers) {
  if (e.trigger && !triggers) return false;
  const Collider* c = e.collider.Get();
  if (!c) return false;
  const int layer = c->gameObject().layer;
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

namespace {

struct NearestRay : btCollisionWorld::RayResultCallback {
  const PhysicsScene& scene;
  int mask;
  bool triggers;
  bool anyHit;  // the first hit found will do
  ColliderEntry* best = nullptr;
  btVector3 normal{0, 0, 0};

  btVector3 from, to;

  NearestRay(const PhysicsScene& s, int m, bool t, bool any, const btVector3& a, const btVector3& b)
      : scene(s), mask(m), triggers(t), anyHit(any), from(a), to(b) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (anyHit) return !Settled(*o);
    if (o->getUserIndex() != kColliderObject) return true;  // a body: its children are told apart below
    const ColliderEntry* e = scene.Resolve(o, -1);
    return e && PhysicsScene::Visible(*e, mask, triggers);
  }

  // For a yes-or-no cast, the object's shapes the segment clearly misses or clearly meets are
  // settled here in closed form: a sure meeting ends the cast, and Bullet's convex cast is asked
  // only about the rest. True when nothing is left to ask about this object. A shape the segment
  // clearly misses is settled before its collider is looked up, which most are.
  bool Settled(const btCollisionObject& o) const {
    const btCollisionShape* shape = o.getCollisionShape();
    const btTransform& at = o.getWorldTransform();
    const auto visible = [&](int child) -> const ColliderEntry* {
      const ColliderEntry* e = scene.Resolve(&o, child);
      return e && PhysicsScene::Visible(*e, mask, triggers) ? e : nullptr;
    };
    if (o.getUserIndex() == kColliderObject) {
      const SegmentVerdict v = ClassifySegment(from, to, *shape, at, kSureBand);
      if (v == SegmentVerdict::Miss) return true;
      const ColliderEntry* e = visible(-1);
      return !e || Take(v, o, e);
    }
    if (!shape->isCompound()) return false;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    bool settled = true;
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      const SegmentVerdict v =
          ClassifySegment(from, to, *compound->getChildShape(i), at * compound->getChildTransform(i), kSureBand);
      if (v == SegmentVerdict::Miss) continue;
      const ColliderEntry* e = visible(i);
      if (!e) continue;
      if (v == SegmentVerdict::Unsure) settled = false;
      else if (Take(v, o, e)) return true;
    }
    return settled;
  }
  bool Take(SegmentVerdict v, const btCollisionObject& o, const ColliderEntry* e) const {
    if (v == SegmentVerdict::Unsure) return false;
    if (v == SegmentVerdict::Hit) {
      auto& self = const_cast<NearestRay&>(*this);
      self.m_closestHitFraction = 0;  // nothing further to look at
      self.m_collisionObject = &o;
      self.best = const_cast<ColliderEntry*>(e);
    }
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderEntry* e = scene.Resolve(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    if (!e || !PhysicsScene::Visible(*e, mask, triggers) || r.m_hitFraction > m_closestHitFraction)
      return m_closestHitFraction;
    // A fraction of 0 tells Bullet to look at nothing further.
    m_closestHitFraction = anyHit ? 0 : r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    best = e;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

struct SphereOverlap : btCollisionWorld::ContactResultCallback {
  const PhysicsScene& scene;
  const btCollisionObject* probe;
  int mask;
  bool triggers;
  std::vector<ColliderEntry*> found;

  SphereOverlap(const PhysicsScene& s, const btCollisionObject* p, int m, bool t)
      : scene(s), probe(p), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() != kColliderObject) return true;
    const ColliderEntry* e = scene.Resolve(o, -1);
    return e && PhysicsScene::Visible(*e, mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    const bool firstIsProbe = w0->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
    int index = firstIsProbe ? index1 : index0;
    if (index < 0) index = other->m_index;
    ColliderEntry* e = scene.Resolve(other->getCollisionObject(), index);
    if (e && PhysicsScene::Visible(*e, mask, triggers)) found.push_back(e);
    return 0;
  }
};

}  // namespace

bool PhysicsScene::Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int layerMask,
                           bool triggers, RaycastHit* hit) {
  // An endless ray is cut where the scene ends: Bullet works on a segment, and a huge one
  // loses precision in the hit fraction.
  btVector3 lo, hi;
  broadphase_.getBroadphaseAabb(lo, hi);
  if (colliders_.empty() || !(lo.x() <= hi.x())) return false;
  const Vector3 mid = FromBt((lo + hi) * 0.5f);
  const float reach = math::Distance(origin, mid) + math::Magnitude(FromBt(hi - lo)) * 0.5f + 1.f;
  const float length = std::min(maxDistance, reach);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * length);
  NearestRay cb(*this, layerMask, triggers, hit == nullptr, from, to);
  if (!hit) {
    // Any meeting will do: nearer boxes first, and stop at the first.
    btTransform fromAt = btTransform::getIdentity(), toAt = btTransform::getIdentity();
    fromAt.setOrigin(from);
    toAt.setOrigin(to);
    return broadphase_.index.AnyAlong(from, to, [&](btCollisionObject* o, const SegmentBall& ball) {
      // What the closed form would settle first, settled from the index's own copy.
      if (PassesBall(from, to, ball, kSureBand)) return false;
      if (cb.needsCollision(o->getBroadphaseHandle()))
        btCollisionWorld::rayTestSingle(fromAt, toAt, o, o->getCollisionShape(), o->getWorldTransform(), cb);
      return cb.best != nullptr;
    });
  }
  dynamics_.rayTest(from, to, cb);
  if (!cb.best) return false;
  hit->distance = cb.m_closestHitFraction * length;
  hit->point = origin + dir * hit->distance;
  hit->normal = math::Normalized(FromBt(cb.normal));
  hit->collider = cb.best->collider.Get();
  return hit->collider != nullptr;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const Vector3& center, float radius, int layerMask, bool triggers) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  SphereOverlap cb(*this, &probe, layerMask, triggers);
  dynamics_.contactTest(&probe, cb);
  std::sort(cb.found.begin(), cb.found.end(), [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
  cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
  std::vector<Collider*> out;
  out.reserve(cb.found.size());
  for (ColliderEntry* e : cb.found)
    if (Collider* c = e->collider.Get()) out.push_back(c);
  return out;
}

}  // namespace engine
