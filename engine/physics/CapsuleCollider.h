// A capsule collider: a cylinder with round caps along one local axis, as units and agents use.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;  ///< metres before the object's scale
  float height = 2.f;   ///< metres end to end, caps included; never less than 2 * radius
  int direction = 1;    ///< local axis: 0 X, 1 Y, 2 Z

  ColliderShape shape() const override;
  static void Reflect(Reflector<CapsuleCollider>& r);
};

}  // namespace engine
