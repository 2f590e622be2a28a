// A gatling barrel: full spin each time it is enabled, running down to a stop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class TurretGattlingRotate : public engine::Component {
 public:
  /// Slow-down of the spin, in degrees per second each second.
  static constexpr float kSpinDown = 200;

  engine::Vector3 _rotation{0};         ///< full spin, degrees per second about the object's own axes
  engine::Vector3 _rotationCurrent{0};  ///< the spin now

  void OnEnable() override;
  void Update() override;
  static void Reflect(engine::Reflector<TurretGattlingRotate>& r);
};

}  // namespace game
