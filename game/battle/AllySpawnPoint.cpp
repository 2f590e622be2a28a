// The ally marker's start.
#include "game/battle/AllySpawnPoint.h"

#include "engine/core/Random.h"
#include "game/battle/GameModel.h"

namespace game {

void AllySpawnPoint::Start() {
  // Both enemy lists go together: clearing only the troop list would let the victory check see no
  // enemies while those still listed as targets fight on.
  GameModel::enemyTroops = {};
  GameModel::enemyTroopObjects = {};
  GameModel::OrderEnemyDefend();
  Invoke("SpawnUnit", 0.1f * engine::Random::Value());
}

void AllySpawnPoint::Reflect(engine::Reflector<AllySpawnPoint>& r) { r.Method("SpawnUnit", &AllySpawnPoint::SpawnUnit); }

}  // namespace game
