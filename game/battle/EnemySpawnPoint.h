// One place of an enemy army template: when it starts it may create an enemy unit of a kind drawn
// from the current roster (and extra units at high levels), or remove itself, so one template
// gives a different army each battle.
#pragma once

#include "engine/core/Component.h"
#include "game/battle/UnitType.h"

namespace game {

class EnemySpawnPoint : public engine::Component {
 public:
  static constexpr int kSpreadMin = 30;   ///< least offset of a further unit of the point, x and z
  static constexpr int kSpreadMax = 129;  ///< largest offset, both ends included

  float _chanceA = 0.5f;  ///< chance that a spawn call creates a unit rather than removing the point
  UnitType kind = UnitType::Random;
  int spawnCount = 0;  ///< units this point has created

  /// Creates one unit, or removes the point (called by name, through timed calls).
  void SpawnUnit();

  void Start() override;
  static void Reflect(engine::Reflector<EnemySpawnPoint>& r);

 private:
  /// Draws the block's value, logs it, and requests `units` more spawns when it passes.
  void MaybeMoreUnits(float threshold, bool doubled, int units);
  void RequestSpawn();
};

}  // namespace game
