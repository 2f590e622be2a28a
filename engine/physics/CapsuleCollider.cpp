// CapsuleCollider: its shape description and fields.
#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
  // Radius and height fill the size's x and y whichever axis `direction` names: the defaults give
  // (0.5, 2, 0) with axis 1.
  return {ColliderShape::Kind::Capsule, center, Vector3(radius, height, 0), direction};
}

void CapsuleCollider::Reflect(Reflector<CapsuleCollider>& r) {
  r.Field("radius", &CapsuleCollider::radius);
  r.Field("height", &CapsuleCollider::height);
  r.Field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
