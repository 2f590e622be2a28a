// The game model: start gold, battle reset, orders and events, unit lists and prune, stored values,
// and the enemy rosters by level.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "game/GameTypes.h"
#include "game/battle/BoolPrefs.h"
#include "game/battle/GameModel.h"
#include "game/battle/UnitsRegistry.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

// Drives the static state of GameModel and UnitsRegistry and reads the same static fields back.
// The stored level steers the start gold, the reset thresholds and the roster choice, so a test
// calls SetLevel before the function that depends on it. Where a single draw matters, the world is
// first given a ScriptedRandom holding it, which fixes the outcome. Units enter the lists through
// the Register calls, and the prune later drops destroyed ones from the troop lists. The
// registration object is built before main runs, ahead of the first test.
testing_support::TypesRegistration reg{RegisterEngineTypes, RegisterGameTypes};

struct GameModelTest : testing_support::GameTest {};

TEST_F(GameModelTest, StartGoldByLevel) {
  // The rows rise by 6 gold a level from 2 to 10 (394 + 8 * 6 = 442), by 26 from 11 to 55 (968 +
  // 44 * 26 = 2112) and by 20 from there on (2112 + 45 * 20 = 3012).
  const std::pair<int, int> table[] = {{0, 282},  {1, 144},   {2, 394},    {3, 400},   {7, 424},   {10, 442},
                                       {11, 968}, {12, 994},  {24, 1306},  {55, 2112}, {56, 2132}, {100, 3012}};
  for (auto [level, gold] : table) {
    GameModel::SetLevel(level);
    GameModel::ComputeStartGold();
    EXPECT_EQ(GameModel::gold, gold) << "level " << level;
  }
  Prefs::DeleteKey("LEVEL");
  GameModel::ComputeStartGold();
  EXPECT_EQ(GameModel::gold, 144) << "no stored level means level 1";
}

TEST_F(GameModelTest, ResetDrawsThresholdsByLevelAndReplacesLists) {
  // Above level 7 the threshold is drawn from 2 to 4: the first and last place of that range.
  struct Row {
    int level;
    float draw;
    int few;
  };
  // Level 7 is the last with the fixed value 1. From level 8 a draw of 0 gives 2, 0.5 gives 3 and
  // 1 gives 4.
  for (Row r : {Row{7, 1, 1}, Row{8, 0, 2}, Row{8, 1, 4}, Row{30, 0.5f, 3}}) {
    auto script = std::make_unique<ScriptedRandom>();
    script->Real(r.draw);
    // The world takes over the script below, so this plain pointer is kept to ask it later how
    // many draws are left.
    ScriptedRandom* s = script.get();
    w().SetRandom(std::move(script));
    GameModel::SetLevel(r.level);
    GameModel::playerCommand = ArmyCommand::Attack;
    GameModel::enemyCommand = ArmyCommand::Attack;
    GameModel::battleStarted = true;
    GameObject* unit = w().CreateObject("u");
    GameModel::RegisterDeployedUnit(&unit->transform());
    int raised = 0;
    GameModel::onPlayerDefend.Add(&raised, [&] { ++raised; });
    GameModel::ResetBattleState();
    EXPECT_EQ(GameModel::fewTroopsThreshold, r.few) << "level " << r.level;
    EXPECT_EQ(GameModel::veryFewTroopsThreshold, 2);
    EXPECT_EQ(GameModel::manyTroopsThreshold, 7);
    EXPECT_EQ(s->remaining(), r.level > 7 ? 0u : 1u) << "only levels above 7 draw";
    EXPECT_EQ(GameModel::playerCommand, ArmyCommand::Defend);
    EXPECT_EQ(GameModel::enemyCommand, ArmyCommand::Attack) << "the enemy's order is kept";
    EXPECT_EQ(raised, 0) << "the reset raises no event";
    EXPECT_FALSE(GameModel::battleStarted);
    EXPECT_TRUE(GameModel::PlayerTroops.empty());
    EXPECT_TRUE(GameModel::deployedUnits.empty());
    // The listener refers to raised, which ends with this pass of the loop; left in place, it
    // could write to a dead variable on a later event.
    GameModel::onPlayerDefend.Remove(&raised);
  }
}

TEST_F(GameModelTest, OrdersRaiseCommandChangedFirst) {
  std::vector<std::string> order;
  int k1 = 0, k2 = 0, k3 = 0, k4 = 0;  // only their addresses are used, as keys
  GameModel::onPlayerCommandChanged.Add(&k1, [&] { order.push_back("player changed"); });
  GameModel::onPlayerAttack.Add(&k2, [&] { order.push_back("player attack"); });
  GameModel::onEnemyCommandChanged.Add(&k3, [&] { order.push_back("enemy changed"); });
  GameModel::onBattleLost.Add(&k4, [&] { order.push_back("lost"); });
  GameModel::OrderPlayerAttack();
  EXPECT_EQ(GameModel::playerCommand, ArmyCommand::Attack);
  // Set directly rather than through an order, so no event of its own enters the list before the
  // defeat.
  GameModel::enemyCommand = ArmyCommand::Attack;
  GameModel::RaiseBattleLost();
  EXPECT_EQ(GameModel::enemyCommand, ArmyCommand::Attack) << "defeat does not change the enemy's order";
  EXPECT_EQ(order, (std::vector<std::string>{"player changed", "player attack", "enemy changed", "lost"}));
  GameModel::OrderEnemyDefend();
  EXPECT_EQ(GameModel::enemyCommand, ArmyCommand::Defend);
}

TEST_F(GameModelTest, DeathsLeaveOwnSideListsAndPruneDropsTheRest) {
  GameModel::ResetBattleState();
  GameObject* ally = w().CreateObject("ally");
  GameObject* enemy = w().CreateObject("enemy");
  GameObject* keep = w().CreateObject("keep");
  GameModel::RegisterDeployedUnit(&ally->transform());
  GameModel::RegisterDeployedUnit(&keep->transform());
  GameModel::RegisterEnemyTroop(&enemy->transform());
  GameModel::RegisterCastleEnemy(&enemy->transform());

  // An ally that dies leaves deployedUnits at once, the rest only at the prune.
  GameModel::UnregisterDeployedUnit(&ally->transform());
  GameModel::UnregisterEnemyTroop(&enemy->transform());
  GameModel::UnregisterEnemyTroop(&enemy->transform());  // a second time changes nothing
  w().Destroy(ally);
  w().Destroy(enemy);
  // Destruction and a step do not shorten PlayerTroops by themselves: it still counts ally and
  // keep, 2 entries, until the prune brings it to 1.
  w().Step();
  EXPECT_EQ(GameModel::deployedUnits.size(), 1u);
  EXPECT_EQ(GameModel::PlayerTroops.size(), 2u);
  EXPECT_EQ(GameModel::deployedUnitTargets.size(), 2u);
  EXPECT_TRUE(GameModel::enemyTroops.empty());
  EXPECT_EQ(GameModel::castleEnemyUnits.size(), 1u) << "kept until the next reset";

  GameModel::PruneDestroyedUnits();
  EXPECT_EQ(GameModel::PlayerTroops.size(), 1u);
  EXPECT_EQ(GameModel::deployedUnitTargets.size(), 1u);
  EXPECT_EQ(GameModel::PlayerTroops[0].Get(), &keep->transform());
  EXPECT_EQ(GameModel::castleEnemyUnits.size(), 1u);
  EXPECT_FALSE(GameModel::castleEnemyUnits[0]) << "its entry reads as missing";
}

TEST_F(GameModelTest, PruneHandlesListsOfDifferentLengths) {
  std::vector<GameObject*> units;
  for (int i = 0; i < 6; ++i) units.push_back(w().CreateObject("u" + std::to_string(i)));
  for (int i = 0; i < 6; ++i) GameModel::RegisterDeployedUnit(&units[i]->transform());
  for (int i = 0; i < 3; ++i) GameModel::RegisterEnemyTroop(&units[i]->transform());
  // Units 0, 2 and 5 go, which leaves 1, 3 and 4 in the player lists of six and unit 1 in the
  // enemy lists of three. Index 5 lies past the end of the shorter lists, so one index cannot
  // serve for all of them.
  for (int i : {0, 2, 5}) w().Destroy(units[i]);
  w().Step();
  GameModel::PruneDestroyedUnits();
  EXPECT_EQ(GameModel::PlayerTroops.size(), 3u);
  EXPECT_EQ(GameModel::deployedUnitTargets.size(), 3u);
  EXPECT_EQ(GameModel::enemyTroops.size(), 1u);
  EXPECT_EQ(GameModel::enemyTroopObjects.size(), 1u);
}

TEST_F(GameModelTest, StoredValues) {
  EXPECT_EQ(GameModel::GetLevel(), 1);
  EXPECT_FLOAT_EQ(GameModel::GetZoom(), 0.5f);
  EXPECT_TRUE(GameModel::IsFirstLaunch());
  EXPECT_FALSE(GameModel::IsTabShown(3));
  GameModel::SetTabShown(3);
  EXPECT_EQ(Prefs::GetInt("TAB_SHOWN3", 0), 1);
  EXPECT_TRUE(GameModel::IsTabShown(3));
  Prefs::SetInt("PLAYER_COLOR_SET", 2);
  EXPECT_FALSE(GameModel::IsPlayerColorChosen()) << "only 1 is true";
  GameModel::SetPlayerColorChosen(true);
  EXPECT_TRUE(GameModel::IsPlayerColorChosen());
  GameModel::SetFirstLaunch(false);
  // The fallback of 9 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("FIRST_LAUNCH", 9), 0);
}

TEST_F(GameModelTest, RostersFollowTheStoredLevel) {
  struct Row {
    int level;
    float draw;
    // Points at the registry's own member, so the comparison reads what it holds after Init, even
    // if Init sets it.
    const UnitsRegistry::Roster* expected;
  };
  // The rows sit on both sides of each limit: at level 6 a draw of 0.5 still gives EasyUnits and
  // 0.51 gives EasyUnitsTanks, level 7 starts the medium roster and level 25 the hard one.
  const Row rows[] = {{1, 0.5f, &UnitsRegistry::EasyUnits},    {6, 0.5f, &UnitsRegistry::EasyUnits},
                      {6, 0.51f, &UnitsRegistry::EasyUnitsTanks}, {7, 0.9f, &UnitsRegistry::MediumUnits},
                      {24, 0.f, &UnitsRegistry::MediumUnits},   {25, 0.f, &UnitsRegistry::HardUnits}};
  for (const Row& r : rows) {
    auto script = std::make_unique<ScriptedRandom>();
    script->Real(r.draw);
    w().SetRandom(std::move(script));
    GameModel::SetLevel(r.level);
    UnitsRegistry::Init();
    // Compares shared pointers, so CurrentUnits must be the very list expected, not a copy with
    // equal entries.
    EXPECT_EQ(UnitsRegistry::CurrentUnits, *r.expected) << "level " << r.level << " draw " << r.draw;
  }
  EXPECT_EQ(UnitsRegistry::EasyUnits->size(), 7u);
  EXPECT_EQ(UnitsRegistry::MediumUnits->size(), 11u);
  EXPECT_EQ(UnitsRegistry::HardUnits->size(), 12u);
}

TEST_F(GameModelTest, RandomPicksStayInTheirRosters) {
  UnitsRegistry::CurrentUnits.reset();
  UnitsRegistry::PlayerTroopUnits.reset();
  std::set<UnitType> enemies, troops;
  for (int i = 0; i < 300; ++i) {
    enemies.insert(UnitsRegistry::GetRandomUnit());  // builds the rosters on first use
    troops.insert(UnitsRegistry::GetRandomPlayerTroopUnit());
  }
  // An exact match needs all three kinds to turn up. With even odds, the chance that one is
  // missing after 300 picks is about 3 * (2/3)^300, which is negligible.
  EXPECT_EQ(troops, (std::set<UnitType>{UnitType::PistolA, UnitType::CSG36, UnitType::CSRPG}));
  EXPECT_FALSE(enemies.count(UnitType::Random));
  EXPECT_FALSE(enemies.count(UnitType::Default));
  // The index runs from the first entry to the last.
  for (auto [draw, picked] : {std::pair{0.f, UnitType::CSG36}, std::pair{1.f, UnitType::CSRPG}}) {
    auto script = std::make_unique<ScriptedRandom>();
    script->Real(draw);
    w().SetRandom(std::move(script));
    // With three entries a draw of 0 picks index 0 and a draw of 1 picks index 2, not 3, which
    // would be past the end.
    EXPECT_EQ(UnitsRegistry::PickRandom({UnitType::CSG36, UnitType::PistolA, UnitType::CSRPG}), picked) << draw;
  }
}

}  // namespace
