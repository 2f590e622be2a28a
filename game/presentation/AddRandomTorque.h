// Gives loose debris one random torque at start.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class AddRandomTorque : public engine::Component {
 public:
  int maxForce = 10000;  ///< each axis is drawn in [-maxForce, maxForce)
  engine::Ref<engine::Rigidbody> _body;

  void Start() override;
  static void Reflect(engine::Reflector<AddRandomTorque>& r);
};

}  // namespace game
