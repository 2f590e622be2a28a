// The weapons proof scene: five riflemen and five grenadiers against two enemy tanks play to an
// end with shells, grenades and a wreck, the same way for a seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SkirmishRun.h"

namespace {

using Outcome = testing_support::SkirmishOutcome;

Outcome Play(uint64_t seed) { return testing_support::PlaySkirmish("WeaponsProof", seed, 180); }

int CountStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0) ++n;
  return n;
}

TEST(WeaponsProof, PlaysToAnEndWithShellsGrenadesAndWrecksTheSameWayForASeed) {
  const Outcome a = Play(11);
  const Outcome b = Play(11);
  ASSERT_TRUE(a.over) << "the battle must end within 180 s";
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.playerWon, b.playerWon);
  EXPECT_EQ(a.kills, b.kills);

  EXPECT_GT(CountStarting(a.lines, "TANK SHELL: "), 0);
  EXPECT_GT(CountStarting(a.lines, "GRENADE BURST: GrenadeExplosive (player)"), 0) << "grenadiers threw";
  EXPECT_GT(CountStarting(a.lines, "GRENADE BURST: GrenadeExplosive2 (enemy)"), 0) << "shells burst";
  EXPECT_GT(CountStarting(a.lines, "TANK WRECK: "), 0);
  EXPECT_EQ(CountStarting(a.lines, "SKIRMISH OVER: "), 1);
  for (const auto& line : a.lines) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
  // Each tank that fell counted once: a destroyed one, or a hulk that fell in turn.
  if (a.playerWon) {
    EXPECT_EQ(CountStarting(a.lines, "TANK WRECK: "), 2);
  }
}

}  // namespace
