// The army battle of every level, played as a player would (unit buttons, taps on the formation
// slots in view, play): its start gold can all be placed before play, the default army that it
// buys wins on some seed, a poor army loses, and no battle counts as won against an empty army.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "app/BattleReport.h"
#include "app/Cli.h"
#include "engine/core/World.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/campaign/ButtonSelectCharacter.h"

namespace {

using game::GameModel;

// What the player had left when play was pressed, and the cheapest troop the level opens.
struct AtPlay {
  bool seen = false;
  int goldLeft = 0;
  int cheapest = 0;
  std::string cheapestKind;
};

std::function<void(engine::World&)> Watch(AtPlay& at) {
  return [&at](engine::World& world) {
    if (at.seen) return;
    at.seen = true;
    at.goldLeft = GameModel::gold;
    const game::CharacterManager* army = game::CharacterManager::Instance.Get();
    if (!army) return;
    for (const auto* b : world.FindObjectsOfType<game::ButtonSelectCharacter>(true)) {
      if (GameModel::UnlockLevel() < b->_neededLevel || b->index < 0 ||
          static_cast<size_t>(b->index) >= army->troops.size())
        continue;
      const game::Troop& troop = army->troops[static_cast<size_t>(b->index)];
      if (at.cheapestKind.empty() || troop.troopCosts < at.cheapest) {
        at.cheapest = troop.troopCosts;
        at.cheapestKind = varndel::TroopKind(troop);
      }
    }
  };
}

struct StartGoldPlaced : testing::TestWithParam<int> {};

// An army of nothing but the cheapest troop needs the most slots of any army the gold buys; the
// slots a tap reaches before play (in the fixed pre-play view, below the HUD) hold all of it.
TEST_P(StartGoldPlaced, OnSlotsInViewDownToLessThanTheCheapestTroop) {
  const int level = GetParam();
  varndel::BattleOptions options;
  options.level = level;
  options.army = {{"Skeleton", 9999}};
  options.timeLimit = 0.5;
  AtPlay at;
  options.afterBattleFrame = Watch(at);
  varndel::BattleResult result;
  std::ostringstream err;
  ASSERT_EQ(varndel::RunBattle(options, result, nullptr, err), varndel::kOk) << err.str();
  ASSERT_TRUE(at.seen);
  ASSERT_EQ(at.cheapestKind, "Skeleton") << "level " << level << ": the army above is no longer the cheapest";
  EXPECT_LT(at.goldLeft, at.cheapest) << "level " << level << ": " << result.placed["Skeleton"]
                                      << " placed, gold left " << at.goldLeft;
}

std::string LevelName(const testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); }

INSTANTIATE_TEST_SUITE_P(EveryLevel, StartGoldPlaced, testing::Range(0, 29), LevelName);

// Whole battles are slow without optimisation (the sanitizer build): there the first level stands
// for the rest.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr bool kEveryLevel = true;
#else
constexpr bool kEveryLevel = false;
#endif

// A battle still going after this long counts as not won.
constexpr double kBattleLimit = 400;

std::string Summary(int seed, const varndel::BattleResult& r) {
  int fielded = 0;
  for (const auto& [kind, n] : r.enemyFielded) fielded += n;
  return "seed " + std::to_string(seed) + ": " + r.outcome + " after " + std::to_string(r.battleTime) + " s, " +
         std::to_string(r.kills) + " of " + std::to_string(fielded) + " enemies killed; ";
}

struct LevelWon : testing::TestWithParam<int> {};

// The default army (a mix of every open troop, bought with the whole start gold) wins each level
// on one of a few seeds, tried in turn; a victory always had an enemy to beat.
TEST_P(LevelWon, ByTheDefaultArmyOnOneOfAFewSeeds) {
  const int level = GetParam();
  if (!kEveryLevel && level != 1) GTEST_SKIP() << "the first level stands for the rest in this build";
  std::string tried;
  bool won = false;
  for (int seed = 1; seed <= 3 && !won; ++seed) {
    varndel::BattleOptions options;
    options.level = level;
    options.seed = static_cast<uint64_t>(seed);
    options.timeLimit = kBattleLimit;
    AtPlay at;
    options.afterBattleFrame = Watch(at);
    varndel::BattleResult result;
    std::ostringstream err;
    ASSERT_EQ(varndel::RunBattle(options, result, nullptr, err), varndel::kOk) << err.str();
    EXPECT_LT(at.goldLeft, at.cheapest) << "level " << level << ": the army left gold unspent";
    EXPECT_NE(result.outcome, "no enemy") << "level " << level << ", seed " << seed;
    won = result.outcome == "victory";
    EXPECT_FALSE(won && result.enemyFielded.empty()) << "level " << level << ": won against no enemy";
    tried += Summary(seed, result);
  }
  EXPECT_TRUE(won) << "level " << level << ": " << tried;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelWon, testing::Range(1, 29), LevelName);

// One skeleton is no army: it loses at the first level and at the last.
TEST(PoorArmy, LosesTheFirstAndTheLastLevel) {
  for (int level : {1, 28}) {
    varndel::BattleOptions options;
    options.level = level;
    options.army = {{"Skeleton", 1}};
    options.timeLimit = kBattleLimit;
    varndel::BattleResult result;
    std::ostringstream err;
    ASSERT_EQ(varndel::RunBattle(options, result, nullptr, err), varndel::kOk) << err.str();
    EXPECT_EQ(result.outcome, "defeat") << Summary(1, result);
  }
}

}  // namespace
