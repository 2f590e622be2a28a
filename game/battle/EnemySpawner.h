// The castle battle's enemy commander: holds the enemy's gold, builds enemy units at the enemy
// spawn position, and orders the enemy army to attack once it is large enough, at most every 25 s.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialize.h"
#include "game/battle/UnitType.h"

namespace game {

/// A unit the spawner can build: its template's resource path and its price in gold.
struct UnitInfo {
  std::string path;
  int price = 0;
  bool empty() const { return path.empty(); }
  static void Reflect(engine::StructReflector<UnitInfo>& r) {
    r.Field("path", &UnitInfo::path).Field("price", &UnitInfo::price);
  }
};

class EnemySpawner : public engine::Component {
 public:
  static constexpr const char* kSpawnPositionTag = "Enemy spawn position";
  static constexpr const char* kUnitsRootName = "Enemies";

  static inline float Gold = 100;
  static inline engine::Ref<EnemySpawner> Instance;

  engine::Ref<engine::GameObject> _spawnPos;  ///< where units come; else the object tagged "Enemy spawn position"
  int _attackInterval = 25;                   ///< least seconds between two attack orders
  int armyThreshold = 3;                      ///< an attack needs more than this many castle enemies
  /// What the spawner may build; after each build it picks the next one at random from here and
  /// waits a random time in [_timerBuildAddMin, _timerBuildAddMax]. Empty: it builds nothing on its own.
  std::vector<UnitInfo> _units;
  std::vector<UnitType> _unitTypes;
  float _timerBuildAddMin = 7;
  float _timerBuildAddMax = 14;
  int _minGoldMiners = 4;
  float _additionalGoldMinerChance = 0.8f;

  float buildTimer = 0;       ///< seconds to the next build
  float lastAttackTime = 0;   ///< level time of the last attack order
  UnitInfo currentUnit;       ///< the unit to build; empty for none
  int spawnCount = 0;

  /// Builds the current unit now.
  void SpawnUnit();
  engine::GameObject* unitsRoot() const { return unitsRoot_.Get(); }

  static void ResetStatics() {
    Gold = 100;
    Instance = nullptr;
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<EnemySpawner>& r);

 private:
  void PickNextUnit();
  engine::Ref<engine::GameObject> unitsRoot_;
};

}  // namespace game
