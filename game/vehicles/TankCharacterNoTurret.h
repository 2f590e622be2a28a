// The turretless tank: its gun is fixed in the hull, so it fires at an opponent inside the firing
// area ahead of it while its target is in sight, whatever the distance. It chases the nearest
// opponent, rams and dies like the humvee, and its shells carry a damage multiplier.
#pragma once

#include "game/presentation/ScrollingUVs.h"
#include "game/vehicles/VehicleCore.h"

namespace game {

class TankCharacterNoTurret : public VehicleCore {
 public:
  /// An opponent nearer than this to the firing area's centre is in it.
  static constexpr float kFiringAreaRadius = 25;

  engine::Ref<engine::Transform> FiringArea;
  engine::Ref<ScrollingUVs> _scrollingUVs;
  float DamageMultiplier = 1;

  /// The opponent in the firing area nearest its centre; null when there is none.
  engine::Transform* EnemyInFiringArea() const;
  bool EnemiesInFiringArea() const { return EnemyInFiringArea() != nullptr; }
  void SetNewOpponent(engine::Transform* target) override { (void)target; }

  const VehicleRules& Rules() const override;
  static void Reflect(engine::Reflector<TankCharacterNoTurret>& r);

 protected:
  void SetTreadScrolling(bool on) override {
    if (ScrollingUVs* uvs = _scrollingUVs.Get()) uvs->SetEnabled(on);
  }
  void SearchTargets() override { findCurrentOpponent(); }
  engine::Transform* AimTarget() const override { return currentTarget.Get(); }
  bool InFiringPosition() const override { return EnemiesInFiringArea(); }
  void FireAt(engine::Transform& target) override;
  void NoteBlockingAlly(const engine::GameObject& ally) const override;
  bool LeaveRemains() override;
};

}  // namespace game
