// The free-troop spawners and the ally marker: kinds drawn from the player troop roster, where the
// units stand and what they are called, the lists they join, the carrier's series after the
// enemy's attack order, and the ally marker's clearing of the enemy lists.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleTestTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "game/battle/AllySpawnPoint.h"
#include "game/battle/GameModel.h"
#include "game/battle/PlayerTroopCarrierUnitSpawner.h"
#include "game/battle/PlayerUnitStartSpawner.h"
#include "game/battle/UnitsRegistry.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

struct PlacementSpawnersTest : testing_support::GameTest {
  PlacementSpawnersTest() {
    for (const char* kind : {"PistolA", "CSG36", "CSRPG"})
      battle_test::AddTemplate(std::string("Units/") + kind, R"({"name": "Troop", "components": [{"type": "BaseCharacter"}]})");
    UnitsRegistry::Init();  // as the battle controllers do before any spawner draws
  }
  ~PlacementSpawnersTest() override {
    Resources::ClearCache();
    UnitsRegistry::PlayerTroopUnits = UnitsRegistry::CurrentUnits = nullptr;
  }
  ScriptedRandom& Script() {
    auto s = std::make_unique<ScriptedRandom>();
    ScriptedRandom* raw = s.get();
    w().SetRandom(std::move(s));
    return *raw;
  }
  template <class T>
  T* Spawner(Vector3 at) {
    GameObject* o = w().CreateObject("Spawner");
    o->transform().SetPosition(at);
    o->transform().SetEulerAngles({0, 45, 0});
    return o->AddComponent<T>();
  }
  static void CastleEnemies(int n) {
    for (int i = 0; i < n; ++i) GameModel::castleEnemyUnits.emplace_back(nullptr);
  }
  static GameObject* Listed(size_t i) { return GameModel::deployedUnits.at(i).Get(); }
};

TEST_F(PlacementSpawnersTest, StartSpawnerPlacesOneTroopOnItselfThenStepsFurtherOut) {
  CastleEnemies(2);
  // Kind index 1 of (PistolA, CSG36, CSRPG); delay 0.05 s; then two steps for each spawn, the last
  // pair at the first and last place of their range, 30 to 128.
  Script().Int(1).Real(0.5f).Int(40).Int(50).Int(40).Int(50).Real(0).Real(1);
  auto* s = Spawner<PlayerUnitStartSpawner>({10, 0, 20});
  Frames(5);  // start, then 0.05 s
  EXPECT_EQ(s->unitType, UnitType::CSG36);
  ASSERT_EQ(GameModel::deployedUnits.size(), 1u);
  GameObject* first = Listed(0);
  EXPECT_EQ(first->name, "PlayerUnitCSG362");
  EXPECT_EQ(first->transform().position(), Vector3(10, 0, 20));
  EXPECT_NEAR(first->transform().eulerAngles().y, 45, 1e-3);
  EXPECT_EQ(GameModel::PlayerTroops.size(), 1u);
  EXPECT_EQ(GameModel::deployedUnitTargets.size(), 1u);
  EXPECT_TRUE(GameModel::enemyTroops.empty());

  s->SpawnUnit();  // one step of (40, 50)
  s->SpawnUnit();  // two steps of (30, 128)
  ASSERT_EQ(GameModel::deployedUnits.size(), 3u);
  EXPECT_EQ(Listed(1)->transform().position(), Vector3(50, 0, 70));
  EXPECT_EQ(Listed(2)->transform().position(), Vector3(70, 0, 276));
  EXPECT_EQ(s->spawnCount, 3);
  Frames(60);
  EXPECT_EQ(GameModel::deployedUnits.size(), 3u) << "one unit a scene start";
}

TEST_F(PlacementSpawnersTest, AKindWithoutTemplateIsSkippedAfterItsDraws) {
  UnitsRegistry::PlayerTroopUnits = std::make_shared<const std::vector<UnitType>>(std::vector{UnitType::Default});
  ScriptedRandom& r = Script();
  r.Int(0).Real(0).Int(40).Int(50);
  auto* s = Spawner<PlayerUnitStartSpawner>({0, 0, 0});
  Frames(5);
  EXPECT_EQ(r.remaining(), 0u) << "both steps are drawn even for a missing kind";
  EXPECT_EQ(s->spawnCount, 0);
  EXPECT_TRUE(GameModel::deployedUnits.empty());
  EXPECT_TRUE(GameModel::PlayerTroops.empty());
}

TEST_F(PlacementSpawnersTest, CarrierSeriesStartsOnTheEnemysOrderOnlyAndNeverPilesUp) {
  CastleEnemies(1);
  Script().Int(2).Int(0);  // first order: CSRPG; second order: PistolA
  auto* c = Spawner<PlayerTroopCarrierUnitSpawner>({5, 0, 5});
  Frames(1);
  GameModel::OrderPlayerAttack();
  Frames(900);
  EXPECT_TRUE(GameModel::deployedUnits.empty()) << "the player's own order starts nothing";

  GameModel::OrderEnemyAttack();
  EXPECT_EQ(c->unitType, UnitType::CSRPG);
  // (seconds after the order, units made by then)
  const struct {
    float at;
    size_t units;
  } timeline[] = {{4.8f, 0}, {5.2f, 1}, {14.8f, 1}, {15.2f, 2}, {25.2f, 3}};
  float now = 0;
  for (const auto& t : timeline) {
    Frames(static_cast<int>((t.at - now) * 60 + 0.5f));
    now = t.at;
    EXPECT_EQ(GameModel::deployedUnits.size(), t.units) << "at " << t.at << " s";
    if (t.at == 5.2f) {
      // An order between two units re-draws the kind and keeps the one series.
      GameModel::OrderEnemyDefend();
      GameModel::OrderEnemyAttack();
      EXPECT_EQ(c->unitType, UnitType::PistolA);
    }
  }
  EXPECT_EQ(Listed(0)->name, "PlayerUnitCSRPG1TROOPCARRIER");
  EXPECT_EQ(Listed(1)->name, "PlayerUnitPistolA1TROOPCARRIER");
  EXPECT_EQ(Listed(1)->transform().position(), Vector3(5, 0, 5));
  EXPECT_EQ(c->spawnCount, 3);
  EXPECT_EQ(GameModel::PlayerTroops.size(), 3u);

  // A disabled carrier hears no order; the running series goes on.
  c->SetEnabled(false);
  GameModel::OrderEnemyAttack();
  EXPECT_EQ(c->unitType, UnitType::PistolA);
}

TEST_F(PlacementSpawnersTest, AllyMarkerClearsBothEnemyListsAndPutsTheEnemyOnDefence) {
  for (int i = 0; i < 2; ++i) GameModel::RegisterEnemyTroop(&w().CreateObject("Enemy")->transform());
  GameModel::OrderEnemyAttack();
  int defends = 0;
  GameModel::AddEnemyDefendListener(GameEvent::Keyed(this, [&] { ++defends; }));
  Spawner<AllySpawnPoint>({0, 0, 0});
  Frames(10);
  EXPECT_TRUE(GameModel::enemyTroops.empty());
  EXPECT_TRUE(GameModel::enemyTroopObjects.empty());
  EXPECT_EQ(GameModel::enemyCommand, ArmyCommand::Defend);
  EXPECT_EQ(defends, 1);
  EXPECT_TRUE(GameModel::deployedUnits.empty());
}

TEST(PlacementSpawnerTemplates, ShippedTemplatesCarryTheirSpawner) {
  for (const char* path : {"Battle/PlayerUnitStartSpawner", "Battle/PlayerTroopCarrierUnitSpawner", "Battle/AllySpawnPoint"}) {
    auto t = engine::Resources::Load<engine::Template>(path);
    ASSERT_TRUE(t) << path;
    ASSERT_EQ(t->root.components.size(), 1u) << path;
    ASSERT_TRUE(t->root.components[0].type);
    EXPECT_EQ(t->root.components[0].type->name, std::string(path).substr(7)) << path;
  }
}

}  // namespace
