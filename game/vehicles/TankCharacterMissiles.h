// The plain missile carrier: drives like the tank but fires its launch tubes in turn, never
// steers onto a near target, and leaves a hulk whenever it has one.
#pragma once

#include <vector>

#include "game/presentation/TankAllScrollingUVs.h"
#include "game/vehicles/TankMissileContainer.h"
#include "game/vehicles/VehicleCore.h"

namespace game {

class TankCharacterMissiles : public VehicleCore {
 public:
  engine::Ref<TankAllScrollingUVs> _scrollingUVsAll;
  std::vector<engine::Ref<TankMissileContainer>> _missileContainers;  ///< fired in turn
  int missileIndex = 0;  ///< the tube that fires next

  const VehicleRules& Rules() const override;
  static void Reflect(engine::Reflector<TankCharacterMissiles>& r);

 protected:
  void SetTreadScrolling(bool on) override;
  void Fire() override;
  float DrawShootingDuration() override { return 1 + engine::Random::Value(); }
  bool LeaveRemains() override;
};

}  // namespace game
