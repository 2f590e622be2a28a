// Gives loose debris one random force at start.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class AddRandomForce : public engine::Component {
 public:
  int maxForce = 10000;  ///< each axis is drawn in [-maxForce, maxForce)
  engine::Ref<engine::Rigidbody> _body;

  void Start() override;
  static void Reflect(engine::Reflector<AddRandomForce>& r);
};

}  // namespace game
