// A troop carrier that, once the enemy army is ordered to attack, keeps putting free player troops
// of a random kind on its own place: the first after 5 s, then one every 10 s.
#pragma once

#include "engine/core/Component.h"
#include "game/battle/UnitType.h"

namespace game {

class PlayerTroopCarrierUnitSpawner : public engine::Component {
 public:
  static constexpr float kFirstDelay = 5;   ///< seconds from the attack order to the first unit
  static constexpr float kInterval = 10;    ///< seconds between units

  UnitType unitType = UnitType::Random;  ///< the kind the next spawn creates
  int spawnCount = 0;                    ///< units this carrier has created

  void OnEnable() override;
  void OnDisable() override;
  /// The enemy army's attack order: draws the kind and starts the series if none is running.
  void RecieveCommandAttack();
  /// Creates one unit (called by name through timed calls).
  void SpawnUnit();

  static void Reflect(engine::Reflector<PlayerTroopCarrierUnitSpawner>& r);
};

}  // namespace game
