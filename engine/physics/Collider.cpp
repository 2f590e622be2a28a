// Collider: registration with the physics scene, hierarchy lookup of its body, world bounds.
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Works on magnitudes, so a mirrored (negative) scale still gives positive dimensions. The centre
// is copied unscaled because `TransformPoint` applies the scale to it later.
ColliderShape ColliderShape::Scaled(const Vector3& lossyScale) const {
  const Vector3 s = glm::abs(lossyScale);
  ColliderShape out = *this;
  switch (kind) {
    case Kind::Box:
      out.size = glm::abs(size) * s;
      break;
    case Kind::Sphere:
      // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 under
      // (1, 2, 3) becomes 1.5.
      out.size = Vector3(std::fabs(size.x) * std::max({s.x, s.y, s.z}), 0, 0);
      break;
    case Kind::Capsule: {
      // Clamped because it indexes `s` here and a vector in `bounds()`; the modulo picks the other
      // two axes, so 1 gives 2 and 0.
      const int a = std::clamp(axis, 0, 2);
      const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
      const float r = std::fabs(size.x) * across;
      // A capsule is never shorter than its two caps.
      out.size = Vector3(r, std::max(std::fabs(size.y) * s[a], 2 * r), 0);
      out.axis = a;
      break;
    }
  }
  return out;
}

// A disabled body does not end the search; the walk goes on to the parents.
Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

Bounds Collider::bounds() const {
  const Transform& t = transform();
  const ColliderShape s = shape().Scaled(t.lossyScale());
  const Quaternion q = t.rotation();
  Bounds b;
  b.center = t.TransformPoint(s.center);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const glm::mat3 r = glm::mat3_cast(q);
      const Vector3 half = s.size * 0.5f;
      // Sums what each turned half-edge adds per world axis: a 2-unit cube turned 45 degrees about
      // Y reaches about 1.41 in X and Z.
      for (int axis = 0; axis < 3; ++axis) b.extents += glm::abs(r[axis]) * half[axis];
      break;
    }
    case ColliderShape::Kind::Sphere:
      b.extents = Vector3(s.size.x);
      break;
    case ColliderShape::Kind::Capsule: {
      Vector3 axis(0);
      axis[s.axis] = 1;
      const Vector3 d = glm::abs(q * axis);
      // The half-distance between cap centres along the turned axis, plus the radius all round:
      // radius 0.5, height 2, upright gives (0.5, 1, 0.5). `Scaled` keeps the height at two radii
      // or more, so the first term never goes negative.
      b.extents = d * (s.size.y * 0.5f - s.size.x) + Vector3(s.size.x);
      break;
    }
  }
  return b;
}

void Collider::Reflect(Reflector<Collider>& r) {
  r.Field("center", &Collider::center);
  r.Field("isTrigger", &Collider::isTrigger);
}

void Collider::OnEnable() { world().Module<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  if (auto* p = world().FindModule<PhysicsWorld>()) p->Remove(*this);
}

}  // namespace engine
