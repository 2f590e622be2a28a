// A box collider: an oriented box around the object's centre offset.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 size{1};  ///< full size on each local axis, before the object's scale

  ColliderShape shape() const override;
  static void Reflect(Reflector<BoxCollider>& r);
};

}  // namespace engine
