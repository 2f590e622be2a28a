// Spins a vehicle's wheels while it drives; the vehicle switches it by enabling the component.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

class TankRotatingWheels : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> _wheels;
  engine::Vector3 _rotateSpeed{0};  ///< degrees per second about each wheel's own axes

  void Update() override;
  static void Reflect(engine::Reflector<TankRotatingWheels>& r);
};

}  // namespace game
