// The first battle of a process builds its navigation mesh once, after the scenery has settled,
// and runs event for event and state hash for state hash as it does with the mesh built at every
// scene load and rebuilt for every step of the battlefield's generation.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/BattleReport.h"
#include "app/Cli.h"
#include "game/presentation/BattlefieldNavigation.h"

namespace {

struct BattleRun {
  std::string trace;
  int builds = 0;
};

// Every battle played through RunBattle is the first of its process: the colour selection
// comes first, then the battle scene loads again.
BattleRun FirstBattle(int level, uint64_t seed) {
  varndel::BattleOptions options;
  options.level = level;
  options.seed = seed;
  options.timeLimit = 20;
  varndel::BattleResult result;
  std::ostringstream trace, err;
  EXPECT_EQ(varndel::RunBattle(options, result, &trace, err), varndel::kOk) << err.str();
  return {trace.str(), result.navMeshBuilds};
}

struct BuildEveryStep {
  BuildEveryStep() { game::BattlefieldNavigation::buildEveryStep = true; }
  ~BuildEveryStep() { game::BattlefieldNavigation::buildEveryStep = false; }
};

TEST(FirstBattleNavigationTest, BuildsTheMeshOnceAndRunsAsWithARebuildForEveryStep) {
  const struct {
    int level;
    uint64_t seed;
  } cases[] = {{12, 2}, {25, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", seed " + std::to_string(c.seed));
    BattleRun reference;
    {
      BuildEveryStep eager;
      reference = FirstBattle(c.level, c.seed);
    }
    const BattleRun once = FirstBattle(c.level, c.seed);
    EXPECT_GT(reference.builds, 2) << "the reference builds at each load of the battle scene and rebuilds after";
    EXPECT_EQ(once.builds, 1);
    size_t hashes = 0;
    for (size_t at = 0; (at = once.trace.find("\"event\": \"state\"", at)) != std::string::npos; ++at) ++hashes;
    ASSERT_GE(hashes, 10u) << "state hashes all through the battle\n" << once.trace;
    EXPECT_EQ(once.trace, reference.trace);
  }
}

}  // namespace
