// A sphere collider around the object's centre offset.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;  ///< metres before the object's scale (its largest axis applies)

  ColliderShape shape() const override;
  static void Reflect(Reflector<SphereCollider>& r);
};

}  // namespace engine
