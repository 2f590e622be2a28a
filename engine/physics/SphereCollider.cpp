// SphereCollider: its shape description and fields.
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
  return {ColliderShape::Kind::Sphere, center, Vector3(radius, 0, 0), 1};
}

void SphereCollider::Reflect(Reflector<SphereCollider>& r) { r.Field("radius", &SphereCollider::radius); }

}  // namespace engine
