// The battle's fast paths against the plain ones they replace: a seed's battle must run the same,
// event for event and state hash for state hash, on several levels and seeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/Cli.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/UnitGrid.h"

namespace {

std::string Trace(int level, int seed, int seconds, const std::string& tag) {
  // Named per process: other checkouts run this test at the same time.
  const auto path = std::filesystem::temp_directory_path() /
                    ("varndel-reference-" + std::to_string(::getpid()) + "-" + tag + ".jsonl");
  std::ostringstream out, err;
  const int code = varndel::RunCli({"battle", "--level", std::to_string(level), "--seed", std::to_string(seed),
                                    "--seconds", std::to_string(seconds), "--trace", path.string()},
                                   out, err);
  EXPECT_EQ(code, varndel::kOk) << err.str();
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  std::filesystem::remove(path);
  return s.str();
}

struct PlainPhysicsSync {
  PlainPhysicsSync() { engine::PhysicsWorld::wholeSceneSync = true; }
  ~PlainPhysicsSync() { engine::PhysicsWorld::wholeSceneSync = false; }
};

struct WalkedUnitLists {
  WalkedUnitLists() { game::UnitGrid::linearScan = true; }
  ~WalkedUnitLists() { game::UnitGrid::linearScan = false; }
};

struct Battle {
  int level, seed;
  int seconds;  // of battle: the larger armies run shorter, for the sanitizers' time limit
};

class ReferencePathsTest : public testing::TestWithParam<Battle> {};

// One battle three ways: as it runs, with a whole-scene physics sync before every step and query, and with
// the target searches walking the unit lists instead of asking the unit grid. One battle a test, so
// each stays well inside the time limit under the sanitizers.
TEST_P(ReferencePathsTest, TheBattleRunsAsWithThePlainPhysicsSyncAndTheWalkedUnitLists) {
  const Battle b = GetParam();
  const std::string fast = Trace(b.level, b.seed, b.seconds, "fast");
  std::string plainSync, walked;
  {
    PlainPhysicsSync plain;
    plainSync = Trace(b.level, b.seed, b.seconds, "plain");
  }
  {
    WalkedUnitLists walk;
    walked = Trace(b.level, b.seed, b.seconds, "walk");
  }
  // The traces carry the world's state hash, so equal traces mean equal state, not only equal events.
  ASSERT_NE(fast.find("\"event\": \"state\", \"frame\": "), std::string::npos) << fast;
  ASSERT_NE(fast.find("\"event\": \"target\""), std::string::npos) << fast;
  EXPECT_EQ(fast, plainSync) << "physics synced per query, level " << b.level << ", seed " << b.seed;
  EXPECT_EQ(fast, walked) << "unit lists walked, level " << b.level << ", seed " << b.seed;
}

INSTANTIATE_TEST_SUITE_P(Levels, ReferencePathsTest,
                         testing::Values(Battle{1, 1, 45}, Battle{12, 7, 45}, Battle{25, 1, 25}, Battle{25, 4, 25}),
                         [](const testing::TestParamInfo<Battle>& p) {
                           return "Level" + std::to_string(p.param.level) + "Seed" + std::to_string(p.param.seed);
                         });

}  // namespace
