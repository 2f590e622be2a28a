// The turret: a gun emplacement that never drives. Once its side attacks it fires an electric
// burst at the nearest opponent between 15 and its range that is in sight, spinning its gatling
// barrels for each shot. Enemy and allied turrets face one way, hold their place, and are removed
// within a second of start unless they stand at x = -400 or less.
#pragma once

#include "game/presentation/ScrollingUVs.h"
#include "game/vehicles/TankRotatingWheels.h"
#include "game/vehicles/TurretGattlingRotate.h"
#include "game/vehicles/VehicleCore.h"

namespace game {

class TurretCharacter : public VehicleCore {
 public:
  /// Opponents nearer than this are never fired at.
  static constexpr float kMinRange = 15;
  /// Turrets right of this x are misplaced and removed.
  static constexpr float kPlacementLimitX = -400;
  static constexpr const char* kElectricBurst = "Game/GrenadeExplosive2Electric";

  engine::Ref<TurretGattlingRotate> _rotateTransformLocal;  ///< barrel spinner, on while shooting
  engine::Ref<ScrollingUVs> _scrollingUVs;
  engine::Ref<TankRotatingWheels> _tankRotatingWheels;
  engine::Vector3 startPosition{0};  ///< where it is held; (0, 0, 0) holds nothing

  void StoreStartPosition();
  void CheckPlacement();

  const VehicleRules& Rules() const override;
  static void Reflect(engine::Reflector<TurretCharacter>& r);

 protected:
  void OnKindStart() override;
  void Decide() override;
  void SearchTargets() override { findCurrentOpponent(); }
  engine::Transform* AimTarget() const override { return currentTarget.Get(); }
  void FireAt(engine::Transform& target) override;
  void HaltForShot() override {}
  void OnShootingEnded() override;
  void HoldPlace() override;
  bool LeaveRemains() override;

 private:
  void SetSpinning(bool on);
};

}  // namespace game
