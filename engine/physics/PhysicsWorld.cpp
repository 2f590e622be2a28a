// PhysicsWorld: the fixed step of the physics scene and the contact messages that follow it.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

enum class Phase { Enter, Stay, Exit };

// The hook a contact phase calls; collisions have no stay.
bool HookOf(Phase phase, bool trigger, Hook& out) {
  // A Stay on a collision pair still writes TriggerStay to `out`, so the result must be checked
  // before the hook is used.
  switch (phase) {
    case Phase::Enter: out = trigger ? Hook::TriggerEnter : Hook::CollisionEnter; return true;
    case Phase::Stay: out = Hook::TriggerStay; return trigger;
    case Phase::Exit: out = trigger ? Hook::TriggerExit : Hook::CollisionExit; return true;
  }
  return false;
}

void Call(Component& c, Hook hook, Collider* other) {
  switch (hook) {
    case Hook::TriggerEnter: return c.OnTriggerEnter(other);
    case Hook::TriggerStay: return c.OnTriggerStay(other);
    case Hook::TriggerExit: return c.OnTriggerExit(other);
    case Hook::CollisionEnter: return c.OnCollisionEnter(other);
    case Hook::CollisionExit: return c.OnCollisionExit(other);
    default: return;
  }
}

// The null test comes first, so a reference whose collider is gone is never dereferenced.
bool Doomed(const Ref<Collider>& c) { return !c || c->gameObject().destroyRequested(); }

// One side of a pair hears about the other: on its own object, then on its body's object.
void Deliver(const Ref<Collider>& self, const Ref<Collider>& other, Hook hook) {
  // Only the receiver has to be active and enabled. A disabled `other` does not stop the message,
  // so a collider can still hear an exit from one that was just switched off.
  if (Doomed(self) || Doomed(other) || !self->isActiveAndEnabled()) return;
  Rigidbody* rb = self->attachedRigidbody();
  Ref<GameObject> bodyObject;
  // `bodyObject` stays empty when the body sits on the collider's own object, which would
  // otherwise be notified twice. It is a Ref because the first Notify may run code that destroys
  // the body's object.
  if (rb && &rb->gameObject() != &self->gameObject()) bodyObject = Ref<GameObject>(&rb->gameObject());
  // The other side is read afresh for each receiver: one may destroy it.
  auto call = [&](Component& c) { Call(c, hook, other.Get()); };
  self->gameObject().Notify(hook, call);
  // The first object's hooks may have destroyed or disabled either side.
  if (!bodyObject || Doomed(self) || Doomed(other) || bodyObject->destroyRequested()) return;
  bodyObject->Notify(hook, call);
}

void Send(const ContactPair& p, Phase phase) {
  Hook hook;
  if (!HookOf(phase, p.key.trigger, hook)) return;
  Deliver(p.a, p.b, hook);
  Deliver(p.b, p.a, hook);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<PhysicsScene>(world)) {}

// Defined here, where PhysicsScene is a complete type, as deleting it through the smart pointer
// requires.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::SetGravity(const Vector3& g) { scene_->SetGravity(g); }
void PhysicsWorld::SyncTransforms() { scene_->Sync(); }

// With `autoSyncTransforms` off, queries see the scene as last synced, and moves made since then
// go unnoticed.
void PhysicsWorld::SyncForQuery() {
  if (!autoSyncTransforms) return;
  if (wholeSceneSync) scene_->Sync();
  else scene_->SyncMoved();
}

void PhysicsWorld::Add(Collider& c) { scene_->Add(c); }
void PhysicsWorld::Remove(Collider& c) { scene_->Remove(c); }
void PhysicsWorld::Add(Rigidbody& rb) { scene_->Add(rb); }
void PhysicsWorld::Remove(Rigidbody& rb) { scene_->Remove(rb); }

void PhysicsWorld::FixedStep(float dt) {
  if (wholeSceneSync) scene_->Sync();
  scene_->Step(dt);
  // Pull comes before Dispatch so that hooks read the transforms and velocities this step
  // produced.
  scene_->Pull();
  Dispatch();
}

void PhysicsWorld::Dispatch() {
  // Work on copies: a message may add or remove colliders, query, or destroy anything.
  std::vector<ContactPair> now = scene_->Touching();
  // The stored list is replaced before any hook runs. The pointers in `enters` and `exits` aim at
  // the two local vectors, which no hook can resize.
  std::vector<ContactPair> before = std::move(scene_->contacts);
  scene_->contacts = now;

  std::vector<const ContactPair*> enters, exits;
  size_t i = 0, j = 0;
  // Merges two lists sorted by key. With (1,2) and (1,3) now, and (1,3) and (2,4) before, (1,2)
  // enters, (1,3) is skipped and (2,4) exits. The key includes the trigger flag, so a pair whose
  // flag flips exits as one kind and enters as the other.
  while (i < now.size() || j < before.size()) {
    if (j == before.size() || (i < now.size() && now[i].key < before[j].key)) {
      enters.push_back(&now[i++]);
    } else if (i == now.size() || before[j].key < now[i].key) {
      exits.push_back(&before[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  for (const ContactPair* p : enters) Send(*p, Phase::Enter);
  // This walks all of `now`, so a new trigger pair gets Enter and Stay in the same step.
  for (const ContactPair& p : now) Send(p, Phase::Stay);
  // A pair also lands here when one side was marked for destroy, but Deliver then drops it and
  // neither side hears an exit.
  for (const ContactPair* p : exits) Send(*p, Phase::Exit);
}

namespace {

bool Castable(const Ray& ray, const Vector3& dir, float maxDistance) {
  return dir != Vector3(0) && maxDistance > 0 && std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) &&
         std::isfinite(ray.origin.z);
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
  const Vector3 dir = math::Normalized(ray.direction);
  // Rejected rays return before the sync, and `hit` is left untouched.
  if (!Castable(ray, dir, maxDistance)) return false;
  SyncForQuery();
  return scene_->Raycast(ray.origin, dir, maxDistance, layerMask, triggers == QueryTriggers::Collide, &hit);
}

bool PhysicsWorld::RaycastAny(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
  const Vector3 dir = math::Normalized(ray.direction);
  if (!Castable(ray, dir, maxDistance)) return false;
  SyncForQuery();
  // The null hit lets the search end at the first collider found, not necessarily the nearest.
  return scene_->Raycast(ray.origin, dir, maxDistance, layerMask, triggers == QueryTriggers::Collide, nullptr);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggers triggers) {
  // Written as a negated comparison so that a NaN radius is refused along with negative ones; zero
  // passes.
  if (!(radius >= 0) || !std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) return {};
  SyncForQuery();
  return scene_->OverlapSphere(center, radius, layerMask, triggers == QueryTriggers::Collide);
}

}  // namespace engine
