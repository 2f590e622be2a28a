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

std::string Trace(int level, int seed, const std::string& tag) {
  // Named per process: other checkouts run this test at the same time.
  const auto path = std::filesystem::temp_directory_path() /
                    ("varndel-reference-" + std::to_string(::getpid()) + "-" + tag + ".jsonl");
  std::ostringstream out, err;
  const int code = varndel::RunCli({"battle", "--level", std::to_string(level), "--seed", std::to_string(seed),
                                    "--seconds", "45", "--trace", path.string()},
                                   out, err);
  EXPECT_EQ(code, varndel::kOk) << err.str();
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  std::filesystem::remove(path);
  return s.str();
}

struct Reference {
  Reference() { engine::PhysicsWorld::fullSyncPerQuery = true; }
  ~Reference() { engine::PhysicsWorld::fullSyncPerQuery = false; }
};

TEST(ReferencePathsTest, MovedOnlyPhysicsSyncRunsBattlesAsAWholeSceneSyncPerQuery) {
  const struct {
    int level, seed;
  } cases[] = {{1, 1}, {12, 7}, {25, 1}};
  for (const auto& c : cases) {
    std::string reference;
    {
      Reference plain;
      reference = Trace(c.level, c.seed, "plain");
    }
    const std::string fast = Trace(c.level, c.seed, "fast");
    ASSERT_NE(reference.find("\"event\": \"state\", \"frame\": 120"), std::string::npos) << reference;
    EXPECT_EQ(fast, reference) << "level " << c.level << ", seed " << c.seed;
  }
}

struct Walks {
  Walks() { game::UnitGrid::linearScan = true; }
  ~Walks() { game::UnitGrid::linearScan = false; }
};

TEST(ReferencePathsTest, UnitGridSearchesRunBattlesAsWalksOverTheUnitLists) {
  const struct {
    int level, seed;
  } cases[] = {{1, 2}, {12, 5}, {25, 1}, {25, 4}};
  for (const auto& c : cases) {
    std::string reference;
    {
      Walks plain;
      reference = Trace(c.level, c.seed, "walk");
    }
    const std::string fast = Trace(c.level, c.seed, "grid");
    ASSERT_NE(reference.find("\"event\": \"target\""), std::string::npos) << reference;
    ASSERT_NE(reference.find("\"event\": \"state\", \"frame\": 120"), std::string::npos) << reference;
    EXPECT_EQ(fast, reference) << "level " << c.level << ", seed " << c.seed;
  }
}

}  // namespace
