// The troop carrier's series of free player troops.
#include "game/battle/PlayerTroopCarrierUnitSpawner.h"

#include "game/battle/GameModel.h"
#include "game/battle/PlayerTroopPlacement.h"
#include "game/battle/UnitsRegistry.h"

namespace game {

namespace {
GameEvent AttackHandler(PlayerTroopCarrierUnitSpawner* self) {
  return engine::EventHandler::Of(self, &PlayerTroopCarrierUnitSpawner::RecieveCommandAttack);
}
}  // namespace

void PlayerTroopCarrierUnitSpawner::OnEnable() { GameModel::AddEnemyAttackListener(AttackHandler(this)); }
void PlayerTroopCarrierUnitSpawner::OnDisable() { GameModel::RemoveEnemyAttackListener(AttackHandler(this)); }

void PlayerTroopCarrierUnitSpawner::RecieveCommandAttack() {
  unitType = UnitsRegistry::GetRandomPlayerTroopUnit();
  // The enemy is ordered to attack again and again (every 25 s in a castle battle); one series a
  // carrier, or the series would pile up.
  if (!IsInvoking("SpawnUnit")) InvokeRepeating("SpawnUnit", kFirstDelay, kInterval);
}

void PlayerTroopCarrierUnitSpawner::SpawnUnit() {
  if (PlacePlayerTroop(unitType, transform().position(), transform().rotation(), "TROOPCARRIER")) ++spawnCount;
}

void PlayerTroopCarrierUnitSpawner::Reflect(engine::Reflector<PlayerTroopCarrierUnitSpawner>& r) {
  r.Live("spawnCount", &PlayerTroopCarrierUnitSpawner::spawnCount);
  r.Field("unitType", &PlayerTroopCarrierUnitSpawner::unitType)
      .Method("SpawnUnit", &PlayerTroopCarrierUnitSpawner::SpawnUnit)
      .Method("RecieveCommandAttack", &PlayerTroopCarrierUnitSpawner::RecieveCommandAttack);
}

}  // namespace game
