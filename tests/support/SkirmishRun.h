// Plays a skirmish proof scene headless to its end, for the tests that compare two runs of a seed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "support/SkirmishDriver.h"

namespace testing_support {

struct SkirmishOutcome {
  std::vector<std::string> lines;  ///< everything logged, in order
  bool over = false;
  bool playerWon = false;
  int kills = 0;
};

/// Loads `scene` in a fresh world seeded with `seed` and runs it until its driver says the fight is
/// over or `maxSeconds` pass. The game's statics start and end fresh.
inline SkirmishOutcome PlaySkirmish(const std::string& scene, uint64_t seed, float maxSeconds) {
  game::GameModel::RestoreProcessStartState();
  game::Manager::ResetStatics();
  SkirmishOutcome out;
  engine::LogCapture capture;
  {
    engine::World world(seed);
    EXPECT_TRUE(world.Module<engine::SceneManager>().LoadNow(scene));
    auto* driver = world.FindObjectOfType<testing_support::SkirmishDriver>();
    EXPECT_NE(driver, nullptr);
    if (driver) {
      world.RunUntil([&] { return driver->over(); }, maxSeconds);
      out.over = driver->over();
      out.playerWon = driver->playerWon();
    }
    out.kills = game::Manager::enemiesKilled;
  }
  out.lines = capture.lines();
  game::GameModel::RestoreProcessStartState();
  game::Manager::ResetStatics();
  return out;
}

}  // namespace testing_support
