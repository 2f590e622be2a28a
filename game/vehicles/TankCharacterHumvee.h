// The humvee: a light armoured car that fires a streak of small explosives, plays its turret
// animation at each shot, rams units of the other side whichever side it is on, always leaves the
// same wreck, and dies only while the game model lets vehicles die.
#pragma once

#include "engine/anim/Animation.h"
#include "game/presentation/ScrollingUVs.h"
#include "game/vehicles/ScrollingPair.h"
#include "game/vehicles/TankRotatingWheels.h"
#include "game/vehicles/VehicleCore.h"

namespace game {

class TankCharacterHumvee : public VehicleCore {
 public:
  static constexpr const char* kShootStreak = "Game/ShootStreak";

  engine::Ref<ScrollingUVs> _scrollingUVsA;
  engine::Ref<ScrollingUVs> _scrollingUVsB;
  engine::Ref<TankRotatingWheels> _tankRotatingWheels;
  engine::Ref<engine::Animation> _turretAnimator;  ///< optional; its default clip plays at each shot

  const VehicleRules& Rules() const override;
  static void Reflect(engine::Reflector<TankCharacterHumvee>& r);

 protected:
  void OnKindStart() override;
  void SetTreadScrolling(bool on) override;
  void SetWheelsSpinning(bool on) override;
  void Fire() override;
  bool LeaveRemains() override;
};

}  // namespace game
