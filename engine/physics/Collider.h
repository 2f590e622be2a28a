// The base of every collider: a solid or trigger shape on the object's layer, part of its
// rigid body when one sits on the object or a parent, otherwise a static collider.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;

/// What a collider looks like to the physics scene: one primitive, its centre in the object's
/// local space and its dimensions before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 center{0};  ///< local to the object, scaled with it
  Vector3 size{1};    ///< box: full size; sphere: (radius, -, -); capsule: (radius, height, -)
  int axis = 1;       ///< capsule direction: 0 X, 1 Y, 2 Z

  /// Dimensions in world units under `lossyScale` (the centre stays local).
  ColliderShape Scaled(const Vector3& lossyScale) const;
  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
 public:
  Vector3 center{0};       ///< local to the object
  bool isTrigger = false;  ///< a trigger reports overlaps and never pushes

  /// The enabled rigid body nearest up the hierarchy (self first), or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  /// World-space box around the shape, from the current transform.
  Bounds bounds() const;
  /// The primitive this collider stands for.
  virtual ColliderShape shape() const = 0;

  static void Reflect(Reflector<Collider>& r);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
