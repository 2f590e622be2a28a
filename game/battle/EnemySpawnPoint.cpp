// Enemy spawn points of the army battle.
#include "game/battle/EnemySpawnPoint.h"

#include <charconv>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"
#include "game/battle/UnitsRegistry.h"
#include "game/campaign/UnitColors.h"
#include "game/units/BaseCharacter.h"

namespace game {

namespace {
// Shortest text that reads back as the same float.
std::string Num(float v) {
  char buf[32];
  // to_chars writes no terminating zero, so the string is built from the range buf to end. The
  // buffer has ample room for the shortest form of a float, and to_string serves only if the
  // conversion reports an error.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}
}  // namespace

void EnemySpawnPoint::Reflect(engine::Reflector<EnemySpawnPoint>& r) {
  r.Live("spawnCount", &EnemySpawnPoint::spawnCount);
  r.Field("_chanceA", &EnemySpawnPoint::_chanceA)
      .Field("kind", &EnemySpawnPoint::kind)
      .Method("SpawnUnit", &EnemySpawnPoint::SpawnUnit);
}

// The delay is a tenth of a fresh draw, so the requests of one point tend to run at different
// moments. SpawnUnit draws again in each call, so a request may still end without a unit.
void EnemySpawnPoint::RequestSpawn() { Invoke("SpawnUnit", 0.1f * engine::Random::Value()); }

void EnemySpawnPoint::MaybeMoreUnits(float threshold, bool doubled, int units) {
  const float v = engine::Random::Value();
  engine::Debug::Log("ChanceMoreUnits = " + Num(v) + " , levelChance = " + Num(threshold));
  // The draw must be strictly above the threshold, and the log shows it before any doubling. At
  // level 110 the threshold is 0.77, so a doubled block passes for draws above 0.385, where a
  // plain one would need more than 0.77.
  if ((doubled ? 2 * v : v) <= threshold) return;
  for (int i = 0; i < units; ++i) {
    RequestSpawn();
    engine::Debug::Log("SpawnAdditionalUnit");
  }
}

void EnemySpawnPoint::Start() {
  const int level = GameModel::GetLevel();
  GameModel::OrderEnemyDefend();
  RequestSpawn();
  // Higher levels add units, each block at its own draw; the chance falls as the level rises.
  if (level >= 21 && level <= 99) MaybeMoreUnits(static_cast<float>(level) * 0.004f, false, 1);
  // The ranges overlap: at level 60 three blocks draw, against 0.24, 0.24 and 0.6, for up to four
  // requests beyond the first.
  if (level >= 31 && level <= 99) MaybeMoreUnits(static_cast<float>(level) * 0.004f, false, 1);
  if (level >= 51 && level <= 99) MaybeMoreUnits(static_cast<float>(level) * 0.01f, false, 2);
  if (level >= 101) MaybeMoreUnits(static_cast<float>(level) * 0.007f, true, 2);
  if (level >= 101) MaybeMoreUnits(static_cast<float>(level) * 0.007f, true, 2);
}

void EnemySpawnPoint::SpawnUnit() {
  kind = UnitType::Random;
  const float r = engine::Random::Value();
  // With _chanceA at 0.5 a draw of 0.3 removes the point and 0.7 goes on to create a unit; a
  // larger _chanceA lowers the bar.
  const float minThreshold = 1 - _chanceA;
  engine::Debug::Log("randomNumber = " + Num(r) + ",minThreshhold= " + Num(minThreshold));
  if (r < minThreshold) {
    // The point's pending spawn calls die with it.
    world().Destroy(&gameObject());
    return;
  }
  kind = UnitsRegistry::GetRandomUnit();
  const std::string path = UnitTemplatePath(kind);
  const bool exists = engine::Resources::Exists<engine::Template>(path);
  // Both offsets are drawn before the template is known to load, so a missing template does not
  // change how many random numbers a call uses.
  const int a = engine::Random::Range(kSpreadMin, kSpreadMax);
  const int b = engine::Random::Range(kSpreadMin, kSpreadMax);
  std::shared_ptr<const engine::Template> unitTemplate;
  if (exists) unitTemplate = engine::Resources::Load<engine::Template>(path);
  if (!unitTemplate) {
    engine::Debug::Log("EnemySpawnPoint: no template '" + path + "', unit skipped");
    return;
  }
  // The count scales the offset: the first unit stands exactly on the point, the second 30 to 129
  // away on x and z, the third 60 to 258.
  const float n = static_cast<float>(spawnCount);
  const engine::Vector3 position =
      transform().position() + engine::Vector3(n * static_cast<float>(a), 0, n * static_cast<float>(b));
  engine::GameObject* unit = engine::Instantiate(*unitTemplate, position, transform().rotation());
  if (!unit) return;
  if (BaseCharacter* body = unit->GetComponent<BaseCharacter>()) body->SetIsEnemy();
  unit->name = "Enemy" + engine::EnumToString(kind) + std::to_string(GameModel::castleEnemyUnits.size());
  unit->tag = "Enemy";
  if (UnitColors* colors = unit->GetComponentInChildren<UnitColors>(true)) colors->IsEnemy = true;
  GameModel::RegisterEnemyTroop(&unit->transform());
  // Counted only once the unit exists, so a skipped one does not push the next further out.
  ++spawnCount;
}

}  // namespace game
