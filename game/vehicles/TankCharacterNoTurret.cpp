// The turretless tank's differences from the tank.
#include "game/vehicles/TankCharacterNoTurret.h"

#include <limits>

#include "engine/core/Log.h"
#include "game/battle/UnitGrid.h"

namespace game {

// Narrows the shared vehicle behaviour to a tank that fires only through an area ahead of its
// hull. Rules copies the spawned-in-play rule set and changes three switches. EnemyInFiringArea is
// the common query: it opens the way to a shot through InFiringPosition and then places the burst
// in FireAt, while currentTarget stays the opponent that is driven at and tested for sight.
const VehicleRules& TankCharacterNoTurret::Rules() const {
  static const VehicleRules rules = [] {
    VehicleRules r = SpawnedInPlayTankRules();
    r.steersOntoNearTarget = false;
    r.haltsForCloseTarget = false;
    // Sight is measured to the chased target, so a blocked line to it holds fire even when another
    // opponent stands in the firing area.
    r.firesOnlyInSight = true;
    return r;
  }();
  return rules;
}

engine::Transform* TankCharacterNoTurret::EnemyInFiringArea() const {
  const engine::Transform* area = FiringArea.Get();
  if (!area) return nullptr;
  if (!UnitGrid::linearScan) {
    const UnitGrid::Hit hit =
        UnitGrid::Of(world()).Nearest(OpposingList(), area->position(), -UnitGrid::kInfinity, kFiringAreaRadius);
    return hit.object ? &hit.object->transform() : nullptr;
  }
  engine::Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& entry : OpposingList()) {
    engine::GameObject* go = entry.Get();
    if (!go) continue;
    const float d = engine::math::Distance(go->transform().position(), area->position());
    // Both bounds are strict: an opponent at exactly 25 is outside, and of two equally near ones
    // the earlier listed stays.
    if (d < kFiringAreaRadius && d < bestDistance) {
      best = &go->transform();
      bestDistance = d;
    }
  }
  return best;
}

void TankCharacterNoTurret::FireAt(engine::Transform& target) {
  // The gun points ahead: the shell goes to the opponent in the firing area, which need not be
  // the nearest opponent that the tank chases.
  engine::Transform* inArea = EnemyInFiringArea();
  // The area is searched anew here; if it turns out empty, the burst falls on the chased target.
  BurstAt(kShellBurst, inArea ? *inArea : target, DamageMultiplier);
}

void TankCharacterNoTurret::NoteBlockingAlly(const engine::GameObject& ally) const {
  engine::Debug::Log("ALly in front = " + ally.name + " isEnemy = " + (IsEnemy() ? "True" : "False"));
}

bool TankCharacterNoTurret::LeaveRemains() {
  LeaveWreck(DestroyedTemplate, kSmallExplosion, false);
  return true;
}

void TankCharacterNoTurret::Reflect(engine::Reflector<TankCharacterNoTurret>& r) {
  r.Field("FiringArea", &TankCharacterNoTurret::FiringArea)
      .Field("_scrollingUVs", &TankCharacterNoTurret::_scrollingUVs)
      .Field("DamageMultiplier", &TankCharacterNoTurret::DamageMultiplier);
}

}  // namespace game
