// The castle battle's enemy commander.
#include "game/battle/EnemySpawner.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"
#include "game/units/BaseCharacter.h"

namespace game {

void EnemySpawner::Reflect(engine::Reflector<EnemySpawner>& r) {
  r.Live("lastAttackTime", &EnemySpawner::lastAttackTime)
      .Live("spawnCount", &EnemySpawner::spawnCount)
      .Live("unitsRoot_", &EnemySpawner::unitsRoot_);
  r.Field("_spawnPos", &EnemySpawner::_spawnPos)
      .Field("_attackInterval", &EnemySpawner::_attackInterval)
      .Field("armyThreshold", &EnemySpawner::armyThreshold)
      .Field("_units", &EnemySpawner::_units)
      .Field("_unitTypes", &EnemySpawner::_unitTypes)
      .Field("_timerBuildAddMin", &EnemySpawner::_timerBuildAddMin)
      .Field("_timerBuildAddMax", &EnemySpawner::_timerBuildAddMax)
      .Field("_minGoldMiners", &EnemySpawner::_minGoldMiners)
      .Field("_additionalGoldMinerChance", &EnemySpawner::_additionalGoldMinerChance)
      .Field("buildTimer", &EnemySpawner::buildTimer)
      .Field("currentUnit", &EnemySpawner::currentUnit)
      .Method("SpawnUnit", &EnemySpawner::SpawnUnit);
}

void EnemySpawner::Awake() {
  unitsRoot_ = world().CreateObject(kUnitsRootName);
  // An authored position wins over the tagged object. If neither exists, SpawnUnit refuses every
  // build and takes no gold.
  if (!_spawnPos) _spawnPos = world().FindWithTag(kSpawnPositionTag);
}

void EnemySpawner::Start() {
  spawnCount = 0;
  // Gold is static and outlives the scene, so each castle battle has to put it back to its opening
  // amount.
  Gold = 100;
  Instance = this;
  if (_additionalGoldMinerChance == 0) _additionalGoldMinerChance = 0.8f;
  // An authored currentUnit is kept and built first; the random choice begins with the unit after
  // it.
  if (currentUnit.empty()) PickNextUnit();
  GameModel::OrderEnemyDefend();
}

void EnemySpawner::PickNextUnit() {
  // With nothing to choose from, currentUnit stays as it is, so an authored unit is then built
  // again and again.
  if (_units.empty()) return;
  currentUnit = _units[static_cast<size_t>(engine::Random::Index(static_cast<int>(_units.size())))];
}

void EnemySpawner::Update() {
  buildTimer -= engine::Time::deltaTime();
  // This return also gates the attack check below. While builds go on, an attack can only be
  // ordered in a frame where the timer has run out; without gold or a unit the timer stays below
  // zero and the check runs every frame.
  if (buildTimer >= 0) return;
  // Gold only has to be above zero, not cover the price: 20 gold buys a unit costing 50 and leaves
  // -30, and building then rests until gold is positive again.
  if (Gold > 0 && !currentUnit.empty()) {
    SpawnUnit();
    PickNextUnit();
    buildTimer = engine::Random::Range(_timerBuildAddMin, _timerBuildAddMax);
  }
  // With the defaults an attack needs at least four castle enemies and more than 25 s since the
  // last order. lastAttackTime begins at 0, so the first order also waits until the level is over
  // 25 s old.
  if (static_cast<int>(GameModel::castleEnemyUnits.size()) > armyThreshold &&
      engine::Time::timeSinceLevelLoad() > lastAttackTime + static_cast<float>(_attackInterval)) {
    engine::Debug::Log("A.I. Attack~!!");
    GameModel::OrderEnemyAttack();
    lastAttackTime = engine::Time::timeSinceLevelLoad();
  }
}

void EnemySpawner::SpawnUnit() {
  auto unitTemplate = currentUnit.empty() ? nullptr : engine::Resources::Load<engine::Template>(currentUnit.path);
  engine::GameObject* at = _spawnPos.Get();
  // Gold is only taken for a unit that can actually come.
  if (!unitTemplate || !at) {
    // The key contains the path, so each unit that cannot be built is reported once instead of at
    // every attempt.
    engine::Debug::LogOnce("EnemySpawner.cannotBuild." + currentUnit.path,
                           "EnemySpawner: cannot build '" + currentUnit.path + "' (no template or no spawn position)");
    return;
  }
  Gold -= static_cast<float>(currentUnit.price);
  engine::GameObject* unit =
      engine::Instantiate(*unitTemplate, at->transform().position(), at->transform().rotation());
  if (!unit) return;
  if (BaseCharacter* body = unit->GetComponent<BaseCharacter>()) body->SetIsEnemy();
  unit->transform().SetLocalScale(unit->transform().localScale() * 2.f);
  if (engine::GameObject* root = unitsRoot_.Get()) unit->transform().SetParent(&root->transform(), true);
  // This list is the one Update measures against armyThreshold.
  GameModel::RegisterCastleEnemy(&unit->transform());
  // Also an enemy troop: the player's units look for their opponents among the enemy troops, and
  // a dying enemy leaves that list, so the castle battle's enemies are seen, fought and counted.
  GameModel::RegisterEnemyTroop(&unit->transform());
  ++spawnCount;
}

}  // namespace game
