// Resettable statics: one call resets every registered one, in order of registration, and a name
// registered again keeps its place with its new reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Statics.h"

using namespace engine;

namespace {

TEST(StaticsTest, ResetRunsEveryRegisteredResetInOrderAndANameOnce) {
  static std::vector<std::string> calls;
  calls.clear();
  RegisterStatics("StaticsTest.a", [] { calls.push_back("a"); });
  RegisterStatics("StaticsTest.b", [] { calls.push_back("b"); });
  RegisterStatics("StaticsTest.a", [] { calls.push_back("a2"); });
  ResetStatics();
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
  const auto names = RegisteredStatics();
  EXPECT_EQ(std::count(names.begin(), names.end(), "StaticsTest.a"), 1);
}

}  // namespace
