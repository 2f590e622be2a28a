// BoxCollider: its shape description and fields.
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::shape() const { return {ColliderShape::Kind::Box, center, size, 1}; }

void BoxCollider::Reflect(Reflector<BoxCollider>& r) { r.Field("size", &BoxCollider::size); }

}  // namespace engine
