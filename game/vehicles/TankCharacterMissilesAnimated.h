// The animated missile carrier: an animated vehicle (clips, short waits behind allies) that fires
// its launch tubes in turn, also when its attack animation says so, and needs a line of sight. It
// is in no vehicle list; without a wreck it plays its death clip and vanishes 2 s later.
#pragma once

#include <string>
#include <vector>

#include "game/presentation/ScrollingUVs.h"
#include "game/vehicles/AnimatedVehicle.h"
#include "game/vehicles/TankMissileContainer.h"

namespace game {

class TankCharacterMissilesAnimated : public AnimatedVehicle {
 public:
  /// Seconds the death clip plays before the carrier is removed.
  static constexpr float kDeathClipTime = 2;
  /// After this much level time a free decision may clear the ignore flag.
  static constexpr float kIgnoreFlagLifetime = 85;

  std::vector<engine::Ref<TankMissileContainer>> _missileContainers;
  int missileIndex = 0;
  std::string DEATH = "death";
  bool stopsWhenShootsRandom = false;
  engine::Ref<ScrollingUVs> _scrollingUVsA;
  engine::Ref<ScrollingUVs> _scrollingUVsB;
  float lastAnimationTime = 0;

  /// Fires the next tube at the far target now; also called by the attack animation's relay.
  void OnForceShoot();
  void PickRunOffset() override;
  void OnRecieveDamage() override {}

  const VehicleRules& Rules() const override;
  static void Reflect(engine::Reflector<TankCharacterMissilesAnimated>& r);

 protected:
  void OnKindStart() override;
  void SetTreadScrolling(bool on) override;
  void OnDriveStart() override;
  void OnWayFree() override;
  void Fire() override;
  void HaltForShot() override;
  float DrawShootingDuration() override { return 1 + engine::Random::Value(); }
  bool LeaveRemains() override;

  bool MayChangeClip() const override;
  void OnClipChanged() override;
  int DrawWaitTime() override { return engine::Random::Range(1, 2); }
  void OnWaitStart() override { SetTreadScrolling(false); }

 private:
  void EjectCrew();
};

}  // namespace game
