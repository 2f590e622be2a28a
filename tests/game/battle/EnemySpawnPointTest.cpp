// Enemy spawn points and the castle battle's enemy spawner: units per point by level, where they
// stand, the removal chance, unit names and marks, missing templates, and the spawner's attack rule.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleTestTemplates.h"
#include "engine/assets/Prefs.h"
#include "engine/core/Random.h"
#include "game/battle/EnemySpawnPoint.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameModel.h"
#include "game/battle/UnitsRegistry.h"
#include "game/campaign/UnitColors.h"
#include "game/units/BaseCharacter.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Runs spawn points and the castle spawner in a stepped test world and reads the results from
// GameModel's shared troop lists and the log. The fixture registers one tank template and a
// one-kind roster. A test then stores LEVEL, installs a scripted random source, creates a point
// and steps frames. The script has to be filled before those frames, because the point takes its
// values strictly in order: start delay, extra blocks with their delays, then for a unit the
// removal draw, the kind and two offsets.
struct EnemySpawnPointTest : testing_support::GameTest {
  EnemySpawnPointTest() {
    battle_test::AddTemplate("Units/DarkTankM3A3",
                             R"({"name": "Tank", "components": [{"type": "BaseCharacter"}, {"type": "UnitColors"}]})");
    UseRoster({UnitType::DarkTankM3A3});
  }
  // The roster is a static and the resource cache outlives the world, so both are emptied here;
  // otherwise the next test would start with this tank.
  ~EnemySpawnPointTest() override {
    Resources::ClearCache();
    UnitsRegistry::CurrentUnits = nullptr;
  }
  static void UseRoster(std::vector<UnitType> roster) {
    UnitsRegistry::CurrentUnits = std::make_shared<const std::vector<UnitType>>(std::move(roster));
  }
  // The world takes ownership of the source, so the raw pointer is read before the move. Values
  // may still be appended after installation, as long as no frame has consumed the script yet.
  ScriptedRandom& Script() {
    auto s = std::make_unique<ScriptedRandom>();
    ScriptedRandom* raw = s.get();
    w().SetRandom(std::move(s));
    return *raw;
  }
  // The quarter turn about y lets a test see that a unit takes over the point's rotation. The
  // chance is set before the caller steps a frame, so the point's delayed spawn already sees it.
  EnemySpawnPoint* Point(Vector3 at, float chance) {
    GameObject* o = w().CreateObject("Point");
    o->transform().SetPosition(at);
    o->transform().SetEulerAngles({0, 90, 0});
    auto* p = o->AddComponent<EnemySpawnPoint>();
    p->_chanceA = chance;
    return p;
  }
};

TEST_F(EnemySpawnPointTest, UnitsPerPointByLevelWhenEveryDrawPasses) {
  // Every draw scripted as 1: each extra block passes, the point never removes itself.
  struct Case {
    int level;
    size_t units;
  } cases[] = {{20, 1}, {21, 2}, {31, 3}, {60, 5}, {99, 5}, {100, 1}, {101, 5}, {150, 5}};
  for (const Case& c : cases) {
    // The list is static and keeps the units of the previous case. Without this, level 21 would
    // count 1 + 2 = 3 units instead of 2.
    GameModel::enemyTroops.clear();
    Prefs::SetInt("LEVEL", c.level);
    ScriptedRandom& s = Script();
    for (int i = 0; i < 40; ++i) s.Real(1);
    EnemySpawnPoint* p = Point({0, 0, 0}, 0.5f);
    Frames(10);
    EXPECT_EQ(GameModel::enemyTroops.size(), c.units) << "level " << c.level;
    EXPECT_EQ(p->spawnCount, static_cast<int>(c.units));
    EXPECT_EQ(GameModel::enemyCommand, ArmyCommand::Defend);
    // The point goes before the next case so that it cannot add to that case's count.
    w().DestroyImmediate(&p->gameObject());
  }
  EXPECT_TRUE(log.Contains("ChanceMoreUnits = 1 , levelChance = 0.084"));
  EXPECT_TRUE(log.Contains("SpawnAdditionalUnit"));
}

TEST_F(EnemySpawnPointTest, ExtraBlocksFailAtOrBelowTheirThreshold) {
  // Level 150: both blocks test 2v against 1.05; v = 0.525 fails (equal), 0.53 passes.
  Prefs::SetInt("LEVEL", 150);
  // The second block adds two calls, which use the delays 0.01 and 0.02. With the point's own unit
  // that makes 1 + 2 = 3, where two passing blocks would give five.
  Script().Real(0).Real(0.525f).Real(0.53f).Real(0.01f).Real(0.02f)  // start: delay, two blocks, two delays
      .Real(1).Int(0).Int(30).Int(30)
      .Real(1).Int(0).Int(30).Int(30)
      .Real(1).Int(0).Int(30).Int(30);
  Point({0, 0, 0}, 0.5f);
  Frames(10);
  EXPECT_EQ(GameModel::enemyTroops.size(), 3u);
  EXPECT_TRUE(log.Contains("levelChance = 1.05"));
}

TEST_F(EnemySpawnPointTest, FurtherUnitsStandOffsetAndAreMarkedAsEnemies) {
  Prefs::SetInt("LEVEL", 5);
  Script().Real(0.5f)                          // start: spawn after 0.05 s
      .Real(0.9f).Int(0).Int(30).Int(50)       // first unit: on the point
      .Real(0.9f).Int(0).Real(0).Real(1);      // second: one step of (30, 0, 129), the ends of 30..129
  EnemySpawnPoint* p = Point({10, 0, 20}, 0.5f);
  Frames(4);
  // The four frames have used up the 0.05 s delay, so the first unit already stands and this
  // direct call makes the second one, which gets the offset.
  p->SpawnUnit();
  ASSERT_EQ(GameModel::enemyTroops.size(), 2u);
  Transform* first = GameModel::enemyTroops[0].Get();
  Transform* second = GameModel::enemyTroops[1].Get();
  EXPECT_EQ(first->position(), Vector3(10, 0, 20));
  // The single step is added to the point: 10 + 30 = 40 and 20 + 129 = 149.
  EXPECT_EQ(second->position(), Vector3(40, 0, 149));
  EXPECT_NEAR(first->eulerAngles().y, 90, 1e-3);
  // The name is "Enemy", the kind "DarkTankM3A3" and a closing number, here 0.
  EXPECT_EQ(first->gameObject().name, "EnemyDarkTankM3A30");
  EXPECT_EQ(first->gameObject().tag, "Enemy");
  EXPECT_TRUE(first->gameObject().GetComponent<BaseCharacter>()->IsEnemy());
  EXPECT_TRUE(first->gameObject().GetComponent<UnitColors>()->IsEnemy);
  EXPECT_EQ(GameModel::enemyTroopObjects.size(), 2u);
  EXPECT_TRUE(log.Contains("randomNumber = 0.9,minThreshhold= 0.5"));
}

TEST_F(EnemySpawnPointTest, PointRemovesItselfBelowTheChance) {
  struct Case {
    // The draw is compared with 1 - chance. Chance 0.2 gives 0.8, so 0.79 removes the point;
    // chance 0.5 keeps it at exactly 0.5; chance 1 gives 0, and even a draw of 0 is not below
    // that.
    float chance, r;
    bool removed;
  } cases[] = {{0.5f, 0.49f, true}, {0.5f, 0.5f, false}, {1, 0, false}, {0.2f, 0.79f, true}};
  for (const Case& c : cases) {
    GameModel::enemyTroops.clear();
    Prefs::SetInt("LEVEL", 60);
    // Start draws the spawn delay, then three passing blocks (one, one and two extra calls).
    ScriptedRandom& s = Script();
    // The start delay of 0 is shorter than the extra calls' delays of 0.5 to 0.8, so the first
    // spawn call runs first and is the one that takes c.r as its removal draw.
    s.Real(0).Real(1).Real(0.5f).Real(1).Real(0.6f).Real(1).Real(0.7f).Real(0.8f).Real(c.r).Int(0).Int(30).Int(30);
    for (int extra = 0; extra < 4; ++extra) s.Real(1).Int(0).Int(30).Int(30);
    // The point may destroy itself during the frames. A Ref then reads as empty, where a raw
    // pointer could not be tested.
    Ref<GameObject> point = &Point({0, 0, 0}, c.chance)->gameObject();
    log.Clear();
    Frames(12);
    EXPECT_EQ(!point, c.removed) << c.chance << " " << c.r;
    if (c.removed) {
      EXPECT_EQ(GameModel::enemyTroops.size(), 0u);
      EXPECT_EQ(log.Count("randomNumber"), 1) << "the extra calls die with the point";
    } else {
      EXPECT_EQ(GameModel::enemyTroops.size(), 5u);
      w().DestroyImmediate(point.Get());
    }
  }
}

TEST_F(EnemySpawnPointTest, MissingTemplateSkipsTheUnitAndKeepsThePoint) {
  Prefs::SetInt("LEVEL", 5);
  // Every unit kind has a template; "Default" names none.
  UseRoster({UnitType::Default});
  Script().Real(0).Real(0.9f).Int(0).Int(30).Int(30);
  EnemySpawnPoint* p = Point({0, 0, 0}, 0.5f);
  Frames(3);
  EXPECT_EQ(GameModel::enemyTroops.size(), 0u);
  // A unit that could not be made is not counted, although the chosen kind has already been stored
  // on the point.
  EXPECT_EQ(p->spawnCount, 0);
  EXPECT_EQ(p->kind, UnitType::Default);
  EXPECT_TRUE(log.Contains("no template 'Units/Default'"));
}

TEST_F(EnemySpawnPointTest, SpawnerAttacksWithFourUnitsAtMostEvery25Seconds) {
  GameObject* pos = w().CreateObject("Gate");
  pos->tag = "Enemy spawn position";
  pos->transform().SetPosition({5, 0, 5});
  auto* spawner = w().CreateObject("Spawner")->AddComponent<EnemySpawner>();
  spawner->_units = {{"Units/DarkTankM3A3", 30}};
  Frames(1);
  EXPECT_EQ(EnemySpawner::Instance.Get(), spawner);
  // Builds at once, then every 7 to 14 s while gold lasts: 100 gold buys four at 30.
  w().RunFor(60);
  // A purchase needs gold above zero, not the full price: 100, 70, 40, 10, then -20 after the
  // fourth unit. Three gaps of at most 14 s end by 42 s, well inside the 60 s run.
  EXPECT_EQ(GameModel::castleEnemyUnits.size(), 4u);
  EXPECT_EQ(GameModel::enemyTroopObjects.size(), 4u);  // so the player's units find them
  EXPECT_LE(EnemySpawner::Gold, 0);
  GameObject* first = GameModel::castleEnemyUnits[0].Get();
  EXPECT_EQ(first->transform().parent(), &spawner->unitsRoot()->transform());
  EXPECT_EQ(first->transform().position(), Vector3(5, 0, 5));
  EXPECT_EQ(first->transform().localScale(), Vector3(2));
  EXPECT_TRUE(first->GetComponent<BaseCharacter>()->IsEnemy());
  const int attacks = log.Count("A.I. Attack~!!");
  EXPECT_GE(attacks, 1);
  EXPECT_EQ(GameModel::enemyCommand, ArmyCommand::Attack);
  // A window of 26 s holds at least one beat of a 25 s timer. Exactly one more attack shows that
  // the order repeats and does not come faster.
  w().RunFor(26);
  EXPECT_EQ(log.Count("A.I. Attack~!!"), attacks + 1);
}

}  // namespace
