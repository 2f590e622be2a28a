/*
 * Fills the fixed unit rosters and draws random units from them. Init reads the stored level and
 * points CurrentUnits at one enemy roster; both draw functions run it first if their roster is
 * still null, then hand that roster to PickRandom. A level that changes later has no effect on the
 * draws until Init runs again.
 */
#include "game/battle/UnitsRegistry.h"

#include "engine/core/Random.h"
#include "game/battle/GameModel.h"

namespace game {

namespace {
UnitsRegistry::Roster Make(std::vector<UnitType> v) { return std::make_shared<const std::vector<UnitType>>(std::move(v)); }
}  // namespace

void UnitsRegistry::Init() {
  using U = UnitType;
  // Draws are uniform over entries, so a repeat acts as a weight: DarkTankM3A3 fills three of
  // these seven slots, a 3 in 7 chance per draw.
  EasyUnits = Make({U::DarkTankDroneS, U::DarkTankMissiles, U::DarkTankHumvee, U::DarkTankHumveeB, U::DarkTankM3A3,
                    U::DarkTankM3A3, U::DarkTankM3A3});
  EasyUnitsTanks = Make({U::DarkTankM3A3, U::DarkTankM3A3});
  MediumUnits = Make({U::DarkTankDroneS, U::DarkTankMissiles, U::DarkTankHumvee, U::DarkTankHumveeB,
                      U::DarkMechLightA, U::DarkMechLightB, U::DarkMechLightC, U::DarkMechLightD, U::DarkMechLightE,
                      U::DarkTankM3A3, U::DarkTankM3A3});
  HardUnits = Make({U::DarkTankDroneS, U::DarkTankMissiles, U::DarkTankHumvee, U::DarkTankHumveeB, U::DarkMechLightA,
                    U::DarkMechLightB, U::DarkMechLightC, U::DarkMechLightD, U::DarkMechLightE, U::DarkTankM3A3,
                    U::EnemyLightTower, U::DarkTankM3A3});
  PlayerTroopUnits = Make({U::PistolA, U::CSG36, U::CSRPG});

  const int level = GameModel::GetLevel();
  if (level <= 6) {
    CurrentUnits = EasyUnits;
    // This is rolled once per Init, so the result holds for all following draws and not for a
    // single unit.
    if (engine::Random::Value() > 0.5f) CurrentUnits = EasyUnitsTanks;
  } else if (level <= 24) {
    CurrentUnits = MediumUnits;
  } else {
    CurrentUnits = HardUnits;
  }
}

UnitType UnitsRegistry::GetRandomUnit() {
  if (!CurrentUnits) Init();
  return PickRandom(*CurrentUnits);
}

UnitType UnitsRegistry::GetRandomPlayerTroopUnit() {
  if (!PlayerTroopUnits) Init();
  return PickRandom(*PlayerTroopUnits);
}

UnitType UnitsRegistry::PickRandom(const std::vector<UnitType>& roster) {
  // With no entries there is no valid index to draw.
  if (roster.empty()) return UnitType::Default;
  return roster[static_cast<size_t>(engine::Random::RangeExclusive(0, static_cast<int>(roster.size())))];
}

}  // namespace game
