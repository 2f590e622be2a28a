// Rigidbody: forces are turned into velocity changes here, once, and the physics scene applies
// them at the start of the next step, so every mode has one exact meaning.
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void Rigidbody::SetVelocity(const Vector3& v) {
  if (!Finite(v)) return;
  velocity_ = v;
  velocityDirty_ = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (!Finite(w)) return;
  angularVelocity_ = w;
  velocityDirty_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!Finite(force)) return;
  // The fixed step is the step the force acts over, whenever in the frame it is added.
  const float dt = world().clock().fixedDeltaTime;
  const float m = std::max(mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force: pendingVelocityChange_ += force * dt / m; break;
    case ForceMode::Acceleration: pendingVelocityChange_ += force * dt; break;
    case ForceMode::Impulse: pendingVelocityChange_ += force / m; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!Finite(torque)) return;
  const float dt = world().clock().fixedDeltaTime;
  switch (mode) {
    case ForceMode::Force: pendingAngularImpulse_ += torque * dt; break;
    case ForceMode::Acceleration: pendingAngularVelocityChange_ += torque * dt; break;
    case ForceMode::Impulse: pendingAngularImpulse_ += torque; break;
    case ForceMode::VelocityChange: pendingAngularVelocityChange_ += torque; break;
  }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vector3 here = transform().position();
  const float distance = math::Distance(here, position);
  if (radius > 0 && distance >= radius) return;
  const float falloff = radius > 0 ? 1.f - distance / radius : 1.f;
  Vector3 dir = math::Normalized(here - (position - math::Up * upwardsModifier));
  if (dir == Vector3(0)) dir = math::Up;  // at the very centre the push has no side to go to
  AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (Finite(position)) movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) { moveRotation_ = glm::normalize(rotation); }

void Rigidbody::Sleep() {
  sleepRequest_ = SleepRequest::Sleep;
  sleeping_ = true;
}

void Rigidbody::WakeUp() {
  sleepRequest_ = SleepRequest::Wake;
  sleeping_ = false;
}

void Rigidbody::Reflect(Reflector<Rigidbody>& r) {
  r.Field("mass", &Rigidbody::mass);
  r.Field("drag", &Rigidbody::drag);
  r.Field("angularDrag", &Rigidbody::angularDrag);
  r.Field("useGravity", &Rigidbody::useGravity);
  r.Field("isKinematic", &Rigidbody::isKinematic);
  r.Field("constraints", &Rigidbody::constraints);
  r.Method("Sleep", &Rigidbody::Sleep);
  r.Method("WakeUp", &Rigidbody::WakeUp);
}

void Rigidbody::OnEnable() { world().Module<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
  if (auto* p = world().FindModule<PhysicsWorld>()) p->Remove(*this);
}

}  // namespace engine
