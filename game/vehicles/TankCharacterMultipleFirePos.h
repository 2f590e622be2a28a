// The multi-barrel tank: each shell flashes at the next muzzle in turn and sends one of its extra
// turrets after the target; it rams and dies like the humvee.
#pragma once

#include <vector>

#include "game/presentation/ScrollingUVs.h"
#include "game/vehicles/AdditionalTurret.h"
#include "game/vehicles/ScrollingPair.h"
#include "game/vehicles/VehicleCore.h"

namespace game {

class TankCharacterMultipleFirePos : public VehicleCore {
 public:
  std::vector<engine::Ref<engine::Transform>> _firingPosArray;  ///< muzzle points, used in turn
  int firingPosIndex = 0;
  engine::Ref<ScrollingUVs> _scrollingUVsA;
  engine::Ref<ScrollingUVs> _scrollingUVsB;
  std::vector<engine::Ref<AdditionalTurret>> _additionalTurrets;

  void SetNewOpponent(engine::Transform* target) override;

  const VehicleRules& Rules() const override;
  static void Reflect(engine::Reflector<TankCharacterMultipleFirePos>& r);

 protected:
  void SetTreadScrolling(bool on) override { SetScrolling(_scrollingUVsA, _scrollingUVsB, on); }
  void Fire() override;
  bool LeaveRemains() override;
};

}  // namespace game
