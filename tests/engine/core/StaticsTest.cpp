// Resettable statics: a fresh process resets every registered one, in order of registration, and a
// name registered again keeps its place with its new reset and scope. The world resets the
// per-world ones itself: when it starts with no other world alive and when the last world goes,
// never under a world that is still running, and never the process-wide ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

TEST(StaticsTest, ResetRunsEveryRegisteredResetInOrderAndANameOnce) {
  calls.clear();
  RegisterStatics("StaticsTest.a", StaticsScope::Process, [] { calls.push_back("a"); });
  RegisterStatics("StaticsTest.b", StaticsScope::World, [] { calls.push_back("b"); });
  RegisterStatics("StaticsTest.a", StaticsScope::Process, [] { calls.push_back("a2"); });
  ResetStatics();
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
  const auto names = RegisteredStatics(StaticsScope::Process);
  EXPECT_EQ(std::count(names.begin(), names.end(), "StaticsTest.a"), 1);
  const auto perWorld = RegisteredStatics(StaticsScope::World);
  EXPECT_NE(std::find(perWorld.begin(), perWorld.end(), "StaticsTest.b"), perWorld.end());
  EXPECT_EQ(std::find(perWorld.begin(), perWorld.end(), "StaticsTest.a"), perWorld.end());
}

TEST(StaticsTest, WorldsResetTheirStaticsButNotTheProcessOnesNorUnderAnotherWorld) {
  static int perWorld = 0, perProcess = 0;
  RegisterStatics("StaticsTest.world", StaticsScope::World, [] { perWorld = 0; });
  RegisterStatics("StaticsTest.process", StaticsScope::Process, [] { perProcess = 0; });
  perWorld = perProcess = 5;
  {
    World first(1);
    EXPECT_EQ(perWorld, 0) << "a world with no other alive starts fresh";
    perWorld = perProcess = 7;
    {
      World second(2);
      EXPECT_EQ(perWorld, 7) << "a second world leaves the running one's statics alone";
    }
    EXPECT_EQ(perWorld, 7) << "the first world is still alive";
  }
  EXPECT_EQ(perWorld, 0) << "the last world to go puts them back";
  perWorld = 3;
  auto next = std::make_unique<World>(3);
  EXPECT_EQ(perWorld, 0);
  next.reset();
  EXPECT_EQ(perProcess, 7) << "no world touches a process-wide static";
}

}  // namespace
