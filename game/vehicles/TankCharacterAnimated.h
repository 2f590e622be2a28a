// The animated tank: a tank whose body plays a drive loop and an idle pose, which waits behind
// blocking allies instead of standing, never adds its run offset, and always leaves its hulk when
// it has one, already attacking.
#pragma once

#include <string>

#include "game/presentation/TankAllScrollingUVs.h"
#include "game/vehicles/AnimatedVehicle.h"
#include "game/vehicles/TankRotatingWheels.h"

namespace game {

class TankCharacterAnimated : public AnimatedVehicle {
 public:
  engine::Ref<TankAllScrollingUVs> _scrollingUVsAll;
  engine::Ref<TankRotatingWheels> _rotatingWheels;
  std::string _explosionGrenadePath = kShellBurst;

  const VehicleRules& Rules() const override;
  static void Reflect(engine::Reflector<TankCharacterAnimated>& r);

 protected:
  void SetTreadScrolling(bool on) override;
  void SetWheelsSpinning(bool on) override;
  void FireAt(engine::Transform& target) override { BurstAt(_explosionGrenadePath, target); }
  bool LeaveRemains() override;
};

}  // namespace game
