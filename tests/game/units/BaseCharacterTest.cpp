// Unit base: damage and healing, and the target searches over the game model's lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/battle/UnitGrid.h"
#include "game/units/BaseCharacter.h"
#include "support/GameTest.h"

namespace {

using game::BaseCharacter;
using game::GameModel;

// Counts the targets a search hands to the hook, in order.
class RecordingUnit : public BaseCharacter {
 public:
  // The override records without calling the base, so what the tests read from currentTarget was
  // written by the search itself and not by the hook.
  std::vector<engine::Transform*> chosen;
  int damageNotices = 0;
  void SetNewOpponent(engine::Transform* t) override { chosen.push_back(t); }
  void OnRecieveDamage() override { ++damageNotices; }
};

class BaseCharacterTest : public testing_support::GameTest {
 protected:
  // Stands at the origin and joins no list, so a search meets the searcher itself only where a
  // test registers it.
  RecordingUnit* MakeSearcher(bool enemy = false) {
    auto* go = w().CreateObject("Searcher");
    auto* u = go->AddComponent<RecordingUnit>();
    u->_isEnemy = enemy;
    return u;
  }
  // A unit at (x, 0, 0) with the given lives.
  BaseCharacter* MakeUnit(float x, float lives = 10, float startLives = 10, bool tank = false) {
    auto* go = w().CreateObject("Unit");
    go->transform().SetPosition({x, 0, 0});
    auto* u = go->AddComponent<BaseCharacter>();
    u->lives = lives;
    // Holds only until the unit's first frame, when start-up copies lives over it. Tests with
    // wounded units therefore call the searches without running a frame.
    u->startLives = startLives;
    u->IsTank = tank;
    return u;
  }
  // An object without a BaseCharacter, for list entries that a search must pass over.
  engine::GameObject* MakeBare(float x) {
    auto* go = w().CreateObject("Bare");
    go->transform().SetPosition({x, 0, 0});
    return go;
  }
};

TEST_F(BaseCharacterTest, DamageLowersLivesAndGrenadeMarksDeathBelowOne) {
  struct Case {
    float lives, amount;
    bool grenade;
    float livesAfter;
    bool grenadeDeath;
  };
  const Case cases[] = {
      {5.5f, 5, true, 0.5f, true},
      {5.5f, 5, false, 0.5f, false},
      {6.5f, 5, true, 1.5f, false},
      {6.0f, 5, true, 1.0f, false},  // exactly 1 is not below 1
  };
  for (const auto& c : cases) {
    auto* u = MakeSearcher();
    // No frame runs in this test, so nothing but the damage call itself touches lives or the death
    // mark.
    u->lives = c.lives;
    if (c.grenade) u->GrenadeDamage(c.amount);
    else u->Damage(c.amount);
    EXPECT_FLOAT_EQ(u->lives, c.livesAfter) << c.lives << " grenade " << c.grenade;
    EXPECT_EQ(u->_grenadeDeath, c.grenadeDeath) << c.lives << " grenade " << c.grenade;
    // A grenade hit must raise the notice once, like a plain hit, and not a second time for its
    // own extra handling.
    EXPECT_EQ(u->damageNotices, 1);
  }
}

// The new value is lives plus a draw plus 10, capped at startLives. In the last case the draw
// gives 150, so 150 + 150 + 10 = 310 is cut to 100: healing can lower a unit that is above its
// start value.
TEST_F(BaseCharacterTest, RestoreHealthDrawsBetweenLivesAndStartAndCaps) {
  struct Case {
    float lives, startLives, draw;  // draw in [0, 1] over [lives, startLives]
    float expected;
  };
  const Case cases[] = {
      {30, 100, 0.f, 70},    // 30 + 30 + 10
      {30, 100, 0.5f, 100},  // 30 + 65 + 10 = 105, capped
      {150, 100, 0.f, 100},  // above start: set back to start
  };
  for (const auto& c : cases) {
    // One scripted draw per case. It is a fraction that the random source stretches over the range
    // asked for, so 0.5 between 30 and 100 gives 65.
    w().SetRandom(std::make_unique<engine::ScriptedRandom>(std::move(engine::ScriptedRandom().Real(c.draw))));
    auto* u = MakeSearcher();
    u->lives = c.lives;
    u->startLives = c.startLives;
    u->RestoreHealth();
    EXPECT_FLOAT_EQ(u->lives, c.expected) << c.lives << " draw " << c.draw;
  }
}

TEST_F(BaseCharacterTest, StartStoresStartLivesBeforeTheUnitsOwnStart) {
  auto* u = MakeSearcher();
  // Lives have to be set before the first frame, because start-up takes the reference value for
  // healing and wounds from them.
  u->lives = 42;
  Frames(1);
  EXPECT_FLOAT_EQ(u->startLives, 42);
}

// Opponents on the x axis; the searcher stands at the origin.
TEST_F(BaseCharacterTest, NearestOpponentSearchTable) {
  struct Case {
    const char* what;
    std::vector<float> opponents;
    int currentIndex;  // index of the opponent already targeted, -1 for none
    int expected;      // index chosen
    int hookCalls;     // by the walk over the list; the unit grid calls once with the last of them
  };
  const Case cases[] = {
      {"nearest wins, one call per improvement", {5, 3, 8}, -1, 1, 2},
      {"a tie keeps the earlier entry", {4, 4}, -1, 0, 1},
      {"a target within 2 is kept though another is nearer", {1.5f, 1.0f}, 0, 0, 0},
      {"exactly 2 still counts as close combat", {2.0f, 1.0f}, 0, 0, 0},
      {"a target at 2.5 gives way to the nearest", {2.5f, 1.0f}, 0, 1, 2},
      {"a far current target is replaced", {9, 4}, 0, 1, 2},
  };
  // The same table runs against both searches, which must agree on the target and may differ only
  // in how often they call the hook.
  for (const bool walk : {true, false})
    for (const auto& c : cases) {
      // A static switch shared by all units. It is put back right after the search, and no ASSERT
      // stands in between that could leave it set for later tests.
      game::UnitGrid::linearScan = walk;
      // Units of earlier cases stay in the world, but the searches read the lists, so emptying
      // those is enough to separate the cases.
      GameModel::ResetBattleState();
      auto* s = MakeSearcher();
      std::vector<BaseCharacter*> units;
      for (float x : c.opponents) {
        units.push_back(MakeUnit(x));
        GameModel::RegisterEnemyTroop(&units.back()->transform());
      }
      // Set before the search because a target within 2 is kept: with opponents at 1.5 and 1.0 and
      // the first one current, the nearer one is ignored and the hook stays silent.
      if (c.currentIndex >= 0) s->currentTarget = &units[c.currentIndex]->transform();
      s->findCurrentOpponent();
      game::UnitGrid::linearScan = false;
      const std::string what = std::string(c.what) + (walk ? " (walk)" : " (grid)");
      EXPECT_EQ(s->currentTarget.Get(), &units[c.expected]->transform()) << what;
      // For 5, 3, 8 the walk reports 5, then 3, and passes over 8, which makes two calls. The grid
      // reports the final 3 alone.
      EXPECT_EQ(static_cast<int>(s->chosen.size()), walk ? c.hookCalls : std::min(c.hookCalls, 1)) << what;
      // Compares addresses: the unit points at the shared list of the other side and holds no
      // copy. This is set even when the old target is kept.
      EXPECT_EQ(s->enemies, &GameModel::enemyTroopObjects) << what;
      if (c.hookCalls > 0) {
        EXPECT_EQ(s->chosen.back(), &units[c.expected]->transform()) << what;
        // Checked only when a new target was chosen, since a kept target need not refresh the
        // distance.
        EXPECT_FLOAT_EQ(s->currentTargetDistance, c.opponents[c.expected]) << what;
      }
    }
}

TEST_F(BaseCharacterTest, EnemySearchesDeployedUnitsAndSkipsDestroyedEntries) {
  auto* s = MakeSearcher(/*enemy=*/true);
  auto* gone = MakeUnit(1);
  auto* player = MakeUnit(6);
  // Nearer than the player unit but on the searcher's own side, so picking it would mean the wrong
  // list was read.
  auto* enemyTroop = MakeUnit(2);
  GameModel::RegisterDeployedUnit(&gone->transform());
  GameModel::RegisterDeployedUnit(&player->transform());
  GameModel::RegisterEnemyTroop(&enemyTroop->transform());
  // The destruction is carried out by the frame below. At distance 1 this entry would win if the
  // search did not skip dead ones.
  w().Destroy(&gone->gameObject());
  Frames(1);
  s->findCurrentOpponent();
  EXPECT_EQ(s->currentTarget.Get(), &player->transform());
  EXPECT_EQ(s->enemies, &GameModel::deployedUnits);
}

TEST_F(BaseCharacterTest, EmptyOrDeadListKeepsTheEarlierTarget) {
  auto* s = MakeSearcher();
  auto* old = MakeUnit(30);
  // This unit is in neither list, so finding it as the target afterwards means it was kept and not
  // found again.
  s->currentTarget = &old->transform();
  s->findCurrentOpponent();
  auto* dead = MakeUnit(3);
  GameModel::RegisterEnemyTroop(&dead->transform());
  w().Destroy(&dead->gameObject());
  Frames(1);
  // The first search met an empty list, this one a list whose single entry is destroyed. Neither
  // may clear the target or call the hook.
  s->findCurrentOpponent();
  EXPECT_EQ(s->currentTarget.Get(), &old->transform());
  EXPECT_TRUE(s->chosen.empty());
}

TEST_F(BaseCharacterTest, VehicleSearchSplitsIntoBandsAndCallsHookForFarOnly) {
  auto* s = MakeSearcher();
  auto* near = MakeUnit(10);
  auto* far = MakeUnit(20);
  GameModel::RegisterEnemyTroop(&near->transform());
  GameModel::RegisterEnemyTroop(&far->transform());
  // Opponents below 15 fill the near target and those above it the far one. The general
  // currentTarget is not written.
  s->findCurrentOpponentTank();
  EXPECT_EQ(s->currentTargetTankNear.Get(), &near->transform());
  EXPECT_EQ(s->currentTargetTankFar.Get(), &far->transform());
  ASSERT_EQ(s->chosen.size(), 1u);
  EXPECT_EQ(s->chosen[0], &far->transform());
  EXPECT_FALSE(s->currentTarget);

  // Exactly 15 is in neither band, and an empty band keeps its earlier value.
  GameModel::ResetBattleState();
  // The reset removed the earlier two from the lists, so the targets still seen below are the
  // values left from the first search.
  auto* edge = MakeUnit(15);
  GameModel::RegisterEnemyTroop(&edge->transform());
  s->findCurrentOpponentTank();
  EXPECT_EQ(s->currentTargetTankNear.Get(), &near->transform());
  EXPECT_EQ(s->currentTargetTankFar.Get(), &far->transform());
}

// The healthy unit, the tank, the bare object, the opponent and the searcher itself are all nearer
// than the patient at 4. Losing any one of the rules that exclude them would change the result.
TEST_F(BaseCharacterTest, MedicPrefersNearestWoundedFootFriend) {
  auto* s = MakeSearcher();
  GameModel::RegisterDeployedUnit(&s->transform());  // itself, wounded: never its own patient
  s->lives = 1;
  s->startLives = 10;
  auto* healthy = MakeUnit(1, 10, 10);
  auto* woundedTank = MakeUnit(2, 5, 10, /*tank=*/true);
  auto* woundedFar = MakeUnit(8, 5, 10);
  auto* woundedNear = MakeUnit(4, 5, 10);
  auto* bare = MakeBare(0.5f);
  auto* opponent = MakeUnit(3);
  // The far patient is registered before the near one, so the walk improves once and calls the
  // hook twice.
  for (auto* u : {healthy, woundedTank, woundedFar, woundedNear}) GameModel::RegisterDeployedUnit(&u->transform());
  GameModel::RegisterDeployedUnit(&bare->transform());
  GameModel::RegisterEnemyTroop(&opponent->transform());
  s->findCurrentOpponentMedic();
  EXPECT_EQ(s->currentTarget.Get(), &woundedNear->transform());
  EXPECT_EQ(s->chosen.size(), 2u);  // far first, then near
  // The patient comes from the unit's own side, yet enemies still has to point at the opponents.
  EXPECT_EQ(s->enemies, &GameModel::enemyTroopObjects);
}

TEST_F(BaseCharacterTest, FriendFirstKeepsLivingEarlierTargetElseTakesNearestOpponent) {
  auto* s = MakeSearcher();
  auto* farOpponent = MakeUnit(9);
  auto* nearOpponent = MakeUnit(3);
  GameModel::RegisterEnemyTroop(&farOpponent->transform());
  GameModel::RegisterEnemyTroop(&nearOpponent->transform());
  // At distance 9 with another opponent at 3, the ordinary search would switch. Staying shows that
  // the friend search keeps a living target before it falls back.
  s->currentTarget = &farOpponent->transform();
  s->findCurrentOpponentMedic();
  EXPECT_EQ(s->currentTarget.Get(), &farOpponent->transform()) << "nobody wounded: the living target stays";

  s->currentTarget = nullptr;
  s->findCurrentOpponentEngie();
  EXPECT_EQ(s->currentTarget.Get(), &nearOpponent->transform());
}

TEST_F(BaseCharacterTest, PlayerEngineerSeesDamagedVehiclesOfBothSides) {
  auto* s = MakeSearcher();
  auto* ownFoot = MakeUnit(1, 5, 10);
  auto* enemyVehicle = MakeUnit(4, 50, 100, true);
  enemyVehicle->_isEnemy = true;
  auto* ownVehicle = MakeUnit(6, 50, 100, true);
  GameModel::RegisterDeployedUnit(&ownFoot->transform());
  GameModel::vehicles.push_back(&enemyVehicle->gameObject());
  GameModel::vehicles.push_back(&ownVehicle->gameObject());
  s->findCurrentOpponentEngie();
  // Both vehicles are damaged and the nearer one wins, 4 against 6, whichever side it is on. The
  // damaged foot soldier at 1 is not a candidate.
  EXPECT_EQ(s->currentTarget.Get(), &enemyVehicle->transform());

  // An enemy engineer looks among its own troops, and only at vehicles there.
  auto* e = MakeSearcher(/*enemy=*/true);
  // Nearer and wounded, so it would be chosen if the enemy branch did not ask for vehicles.
  auto* enemyFoot = MakeUnit(2, 5, 10);
  GameModel::RegisterEnemyTroop(&enemyFoot->transform());
  GameModel::RegisterEnemyTroop(&enemyVehicle->transform());
  e->findCurrentOpponentEngie();
  EXPECT_EQ(e->currentTarget.Get(), &enemyVehicle->transform());
}

}  // namespace
