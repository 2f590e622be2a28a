// The soldiers' proof scene: 20 against 20 on open ground plays to an end, the same way for a seed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/presentation/GameSounds.h"

#include "support/SkirmishRun.h"

namespace {

using Outcome = testing_support::SkirmishOutcome;

Outcome Play(uint64_t seed) { return testing_support::PlaySkirmish("SoldiersProof", seed, 120); }

TEST(SoldiersProof, PlaysToAnEndAndRepeatsForTheSameSeed) {
  const Outcome a = Play(7);
  const Outcome b = Play(7);
  ASSERT_TRUE(a.over) << "the skirmish must end within 120 s";
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.playerWon, b.playerWon);
  EXPECT_EQ(a.kills, b.kills);

  // Every death is logged once, by name, and the enemy deaths are the kills.
  std::set<std::string> dead;
  int enemyDeaths = 0, playerDeaths = 0, overLines = 0;
  for (const auto& line : a.lines) {
    if (line.rfind("DEATH ", 0) == 0) {
      EXPECT_TRUE(dead.insert(line).second) << "logged twice: " << line;
      (line.find("(enemy)") != std::string::npos ? enemyDeaths : playerDeaths) += 1;
    }
    if (line.rfind("SKIRMISH OVER: ", 0) == 0) ++overLines;
    EXPECT_EQ(line.find("rror"), std::string::npos) << line;
  }
  EXPECT_EQ(overLines, 1);
  EXPECT_EQ(enemyDeaths, a.kills);
  EXPECT_EQ(a.playerWon ? enemyDeaths : playerDeaths, 20) << "one side is wiped out";
}

}  // namespace
