// The fixed rosters from which the enemy's units and the free player troops are drawn; the enemy
// roster in use follows the stored level. A scene component whose state is all static.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/UnitType.h"

namespace game {

class UnitsRegistry : public engine::Component {
 public:
  using Roster = std::shared_ptr<const std::vector<UnitType>>;

  static inline Roster EasyUnits;
  static inline Roster EasyUnitsTanks;
  static inline Roster MediumUnits;
  static inline Roster HardUnits;
  static inline Roster PlayerTroopUnits;
  /// The enemy roster in use: the same roster as one of the four above, not a copy.
  static inline Roster CurrentUnits;

  /// Builds fresh rosters and picks CurrentUnits from the stored level.
  static void Init();
  /// A random entry of CurrentUnits. Before any Init the rosters are built on first use.
  static UnitType GetRandomUnit();
  static UnitType GetRandomPlayerTroopUnit();
  /// The entry at a uniform index in [0, length); Default for an empty roster.
  static UnitType PickRandom(const std::vector<UnitType>& roster);
};

}  // namespace game
