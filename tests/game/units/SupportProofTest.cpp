// The support proof scene: a tank with three engineers and a squad of riflemen with two medics
// against a line of enemy soldiers. It plays to its end the same way for a seed; on the way the
// engineers bring the tank's lives back up, the medics heal the riflemen, and the tank lives on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/units/BaseCharacter.h"
#include "support/SkirmishDriver.h"

namespace {

struct ProofRun {
  std::vector<std::string> lines;
  bool over = false, playerWon = false;
  float tankRepaired = 0;    // lives the tank gained, summed over frames
  float squadHealed = 0;     // lives the riflemen gained, summed over frames
  float tankLowest = 1e9f;
  bool tankAlive = false;
};

ProofRun Play(uint64_t seed) {
  game::GameModel::RestoreProcessStartState();
  game::Manager::ResetStatics();
  ProofRun out;
  engine::LogCapture capture;
  {
    engine::World world(seed);
    EXPECT_TRUE(world.Module<engine::SceneManager>().LoadNow("SupportProof"));
    auto* driver = world.FindObjectOfType<testing_support::SkirmishDriver>();
    EXPECT_NE(driver, nullptr);
    if (!driver) return out;
    std::map<std::string, engine::Ref<game::BaseCharacter>> units;
    for (const char* name : {"PlayerTank", "Rifleman 1", "Rifleman 2", "Rifleman 3", "Rifleman 4"})
      if (engine::GameObject* o = world.Find(name)) units[name] = o->GetComponent<game::BaseCharacter>();
    std::map<std::string, float> last;
    for (int frame = 0; frame < 60 * 180 && !driver->over(); ++frame) {
      world.Step();
      for (auto& [name, ref] : units) {
        game::BaseCharacter* u = ref.Get();
        if (!u) continue;
        if (last.count(name) && u->lives > last[name]) (name == "PlayerTank" ? out.tankRepaired : out.squadHealed) += u->lives - last[name];
        last[name] = u->lives;
        if (name == "PlayerTank" && frame > 120) out.tankLowest = std::min(out.tankLowest, u->lives);
      }
    }
    out.over = driver->over();
    out.playerWon = driver->playerWon();
    game::BaseCharacter* tank = units["PlayerTank"].Get();
    out.tankAlive = tank && tank->lives > 0;
  }
  out.lines = capture.lines();
  game::GameModel::RestoreProcessStartState();
  game::Manager::ResetStatics();
  return out;
}

TEST(SupportProof, EngineersKeepTheTankAliveAndMedicsHealTheSquadTheSameWayForASeed) {
  const ProofRun a = Play(5);
  const ProofRun b = Play(5);
  ASSERT_TRUE(a.over) << "the skirmish must end within 180 s";
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.tankRepaired, b.tankRepaired);
  EXPECT_EQ(a.squadHealed, b.squadHealed);
  EXPECT_TRUE(a.playerWon);
  EXPECT_TRUE(a.tankAlive);
  EXPECT_GT(a.tankRepaired, 0) << "lowest " << a.tankLowest;
  EXPECT_GT(a.squadHealed, 0);
  for (const auto& line : a.lines) {
    EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    EXPECT_EQ(line.find("CheckStartPos Death"), std::string::npos) << line;
  }
}

}  // namespace
