// The free player troop of a scene's start.
#include "game/battle/PlayerUnitStartSpawner.h"

#include "engine/core/Random.h"
#include "game/battle/PlayerTroopPlacement.h"
#include "game/battle/UnitsRegistry.h"

namespace game {

void PlayerUnitStartSpawner::Start() {
  unitType = UnitsRegistry::GetRandomPlayerTroopUnit();
  Invoke("SpawnUnit", 0.1f * engine::Random::Value());
}

void PlayerUnitStartSpawner::SpawnUnit() {
  const bool exists = PlayerTroopTemplateExists(unitType);
  // Both steps are drawn whether or not the kind can be made, so the stream stays the same.
  const int r1 = engine::Random::RangeExclusive(kSpreadMin, kSpreadEnd);
  const int r2 = engine::Random::RangeExclusive(kSpreadMin, kSpreadEnd);
  if (!exists) return;
  const engine::Vector3 at = transform().position() +
                             engine::Vector3(static_cast<float>(spawnCount * r1), 0, static_cast<float>(spawnCount * r2));
  if (PlacePlayerTroop(unitType, at, transform().rotation(), "")) ++spawnCount;
}

void PlayerUnitStartSpawner::Reflect(engine::Reflector<PlayerUnitStartSpawner>& r) {
  r.Live("spawnCount", &PlayerUnitStartSpawner::spawnCount);
  r.Field("unitType", &PlayerUnitStartSpawner::unitType).Method("SpawnUnit", &PlayerUnitStartSpawner::SpawnUnit);
}

}  // namespace game
