// A rigid body: puts the object (and the colliders on it and its children) under the physics
// simulation, or, when kinematic, lets it push others while its transform drives it.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode {
  Force,          ///< newtons over one fixed step: dv = F * dt / m
  Acceleration,   ///< m/s² over one fixed step, mass ignored: dv = a * dt
  Impulse,        ///< newton-seconds at once: dv = J / m
  VelocityChange  ///< m/s at once, mass ignored: dv = v
};

/// Bits of Rigidbody::constraints.
struct RigidbodyConstraints {
  enum : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
  };
};

class Rigidbody final : public Component {
 public:
  float mass = 1;             ///< kg, > 0
  float drag = 0;             ///< linear damping, 1/s, >= 0
  float angularDrag = 0.05f;  ///< angular damping, 1/s, >= 0
  bool useGravity = true;
  bool isKinematic = false;   ///< moved by its transform only; pushes dynamic bodies, feels nothing
  int constraints = RigidbodyConstraints::None;  ///< RigidbodyConstraints bits

  /// m/s, world space, as of the last physics step (or as last set).
  Vector3 velocity() const { return velocity_; }
  void SetVelocity(const Vector3& v);
  /// radians/s, world space.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vector3& w);

  /// Takes effect in the next physics step; ignored by kinematic bodies.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  /// A push away from `position`, full at the centre, falling linearly to zero at `radius` (metres;
  /// <= 0: no falloff). The push comes from `upwardsModifier` metres below `position`, which lifts.
  void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  /// Moves the body to `position` (world) in the next physics step; a kinematic body sweeps
  /// there and pushes what it meets.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  /// Stops simulating the body until something wakes it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const { return sleeping_; }

  static void Reflect(Reflector<Rigidbody>& r);
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsScene;
  Vector3 velocity_{0};
  Vector3 angularVelocity_{0};
  bool velocityDirty_ = false;
  Vector3 pendingVelocityChange_{0};  // m/s, linear, summed until the next step
  Vector3 pendingAngularImpulse_{0};  // N·m·s, needs the inertia at step time
  Vector3 pendingAngularVelocityChange_{0};
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
  enum class SleepRequest { None, Sleep, Wake } sleepRequest_ = SleepRequest::None;
  bool sleeping_ = false;
};

}  // namespace engine
