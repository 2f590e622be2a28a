// A scene marker that puts one free player troop of a random kind on its own place shortly after
// the scene starts; each further spawn call puts one more a random step beyond the last.
#pragma once

#include "engine/core/Component.h"
#include "game/battle/UnitType.h"

namespace game {

class PlayerUnitStartSpawner : public engine::Component {
 public:
  static constexpr int kSpreadMin = 30;   ///< least offset step of a further unit, x and z
  static constexpr int kSpreadEnd = 129;  ///< offset steps stay below this

  UnitType unitType = UnitType::Random;  ///< the kind the next spawn creates
  int spawnCount = 0;                    ///< units this spawner has created

  void Start() override;
  /// Creates one unit (called by name through timed calls).
  void SpawnUnit();

  static void Reflect(engine::Reflector<PlayerUnitStartSpawner>& r);
};

}  // namespace game
