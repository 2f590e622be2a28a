// Every kind of unit the game creates from a template; the value name is the template's name
// under "Units/" (Random and Default are not templates).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Serialize.h"

namespace game {

enum class UnitType : int32_t {
  Random = 0,
  Default = 1,
  MechDarkA = 2,
  MechDarkB = 3,
  MechDarkC = 4,
  MechDarkD = 5,
  DarkMechLightA = 6,
  DarkMechLightB = 7,
  DarkMechLightC = 8,
  DarkMechLightD = 9,
  DarkMechLightE = 10,
  DarkTankDrone = 11,
  DarkTankDroneS = 12,
  DarkTankSpiderA = 13,
  DarkTankMissiles = 14,
  DarkTankHumvee = 15,
  DarkTankHumveeB = 16,
  DarkTankM3A3 = 17,
  EnemyLightTower = 18,
  EnemyHeavyTower = 19,
  PistolA = 20,
  CSG36 = 21,
  CSRPG = 22,
};
VARNDEL_ENUM_NAMES(UnitType, "Random", "Default", "MechDarkA", "MechDarkB", "MechDarkC", "MechDarkD",
                   "DarkMechLightA", "DarkMechLightB", "DarkMechLightC", "DarkMechLightD", "DarkMechLightE",
                   "DarkTankDrone", "DarkTankDroneS", "DarkTankSpiderA", "DarkTankMissiles", "DarkTankHumvee",
                   "DarkTankHumveeB", "DarkTankM3A3", "EnemyLightTower", "EnemyHeavyTower", "PistolA", "CSG36",
                   "CSRPG")

inline constexpr int kUnitTypeCount = 23;

/// The template's resource path of a kind: "Units/" + its name.
inline std::string UnitTemplatePath(UnitType t) { return "Units/" + engine::EnumToString(t); }

}  // namespace game
