// Shared fixture of the physics tests: one fixed step a frame, helpers that build bodies and
// colliders, and a component that writes down every contact message it gets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldTest.h"

namespace physics_test {

using namespace engine;

/// Every message as "frame receiver.Message(other)", in arrival order.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class ContactLog : public Component {
 public:
  void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(Collider* other) override { Note("CollisionEnter", other); }
  void OnCollisionExit(Collider* other) override { Note("CollisionExit", other); }

 private:
  void Note(const char* what, Collider* other) {
    Events().push_back(std::to_string(world().clock().frameCount) + " " + name() + "." + what + "(" +
                       (other ? other->name() : std::string("null")) + ")");
  }
};

/// On its first trigger enter, destroys its own object, the other one, or the other at once.
class DestroyOnEnter : public Component {
 public:
  enum class Target { Self, Other, OtherImmediately };
  Target target = Target::Self;
  void OnTriggerEnter(Collider* other) override {
    if (done_) return;
    done_ = true;
    if (target == Target::Self) world().Destroy(&gameObject());
    else if (target == Target::Other) world().Destroy(&other->gameObject());
    else world().DestroyImmediate(&other->gameObject());
  }

 private:
  bool done_ = false;
};

inline void RegisterTestTypes() {
  TypeRegistry::Instance().Register<ContactLog>("ContactLog");
  TypeRegistry::Instance().Register<DestroyOnEnter>("DestroyOnEnter");
}

class PhysicsTest : public testing_support::WorldTest {
 protected:
  PhysicsTest() {
    // One frame is one fixed step, so a test counts physics steps by frames.
    w().frameTime = w().clock().fixedDeltaTime;
    Events().clear();
  }

  GameObject* Object(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
    GameObject* go = w().CreateObject(name, parent);
    go->transform().SetPosition(position);
    return go;
  }
  BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1),
                   bool trigger = false) {
    auto* c = Object(name, position)->AddComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
  }
  SphereCollider* Sphere(const std::string& name, const Vector3& position, float radius = 0.5f,
                         bool trigger = false) {
    auto* c = Object(name, position)->AddComponent<SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return c;
  }
  static Rigidbody* Body(Component* on, bool kinematic = false, bool gravity = true) {
    auto* rb = on->gameObject().AddComponent<Rigidbody>();
    rb->isKinematic = kinematic;
    rb->useGravity = gravity;
    return rb;
  }
  static void Log(Component* c) { c->gameObject().AddComponent<ContactLog>(); }
};

}  // namespace physics_test
