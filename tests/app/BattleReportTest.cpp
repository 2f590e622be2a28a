// `varndel battle`: option errors, an unknown troop kind, and one seed and army giving the same
// report and trace twice, the world's state hash following the seed and the units' live state, and
// the battle's frames counted apart from its setup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "app/BattleReport.h"
#include "app/BattleTrace.h"
#include "app/Cli.h"
#include "engine/core/StateCodec.h"
#include "engine/core/World.h"
#include "game/battle/AdaptiveTimeScale.h"
#include "game/battle/GameModel.h"
#include "game/units/SoldierCore.h"

namespace {

struct CliRun {
  int code;
  std::string out, err;
};

CliRun Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = varndel::RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The speed line depends on the machine; everything before it must match.
std::string WithoutSpeed(const std::string& report) { return report.substr(0, report.find("  speed:")); }

TEST(BattleReportTest, OptionErrorsAreNamedAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* mention;
  } cases[] = {{{"battle"}, "--level is required"},
               {{"battle", "--level", "x"}, "--level takes"},
               {{"battle", "--level", "-1"}, "--level takes"},
               {{"battle", "--level", "3", "--speed", "warp"}, "--speed takes fast or real"},
               {{"battle", "--level", "3", "--army", "Pistolman"}, "not KIND:COUNT"},
               {{"battle", "--level", "3", "--army", "Pistolman:2,"}, "not KIND:COUNT"},
               {{"battle", "--level", "3", "--army", "Pistolman:-2"}, "count from 0"},
               {{"battle", "--level", "3", "--seconds", "0"}, "--seconds"},
               {{"battle", "--level", "3", "--trace", "/no/such/dir/t.jsonl"}, "cannot write the trace"},
               {{"battle", "--level", "3", "--fly", "1"}, "unknown option '--fly'"}};
  for (const Case& c : cases) {
    CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, varndel::kUsage) << c.mention;
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
  }
  EXPECT_NE(Cli({"--help"}).out.find("battle  play one army battle"), std::string::npos);
}

TEST(BattleReportTest, UnknownTroopKindListsTheKinds) {
  CliRun r = Cli({"battle", "--level", "3", "--army", "Dragon:2"});
  EXPECT_EQ(r.code, varndel::kUsage);
  EXPECT_NE(r.err.find("no troop kind 'Dragon'"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Pistolman"), std::string::npos) << r.err;
}

TEST(BattleReportTest, OneSeedAndArmyGiveTheSameReportAndTrace) {
  const auto dir = std::filesystem::temp_directory_path();
  std::string reports[2], traces[2];
  for (int i = 0; i < 2; ++i) {
    // Named per process: other checkouts run this test at the same time.
    const auto trace = dir / ("varndel-battle-trace-" + std::to_string(::getpid()) + "-" + std::to_string(i) + ".jsonl");
    CliRun r = Cli({"battle", "--level", "3", "--seed", "1", "--army", "Pistolman:3,Swordsman:3", "--seconds", "40",
                 "--trace", trace.string()});
    ASSERT_EQ(r.code, varndel::kOk) << r.err;
    reports[i] = WithoutSpeed(r.out);
    traces[i] = Slurp(trace);
    std::filesystem::remove(trace);
  }
  EXPECT_EQ(reports[0], reports[1]);
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_NE(reports[0].find("army placed:    6 (Pistolman 3, Swordsman 3)"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("gold spent:     162"), std::string::npos) << reports[0];
  // The trace holds the placing, the orders and the enemy's arrival, in battle order.
  EXPECT_NE(traces[0].find("\"event\": \"spawn\", \"unit\": 0, \"side\": \"player\", \"kind\": \"Pistolman\""),
            std::string::npos);
  const size_t attack = traces[0].find("\"side\": \"player\", \"order\": \"attack\"");
  const size_t enemyAttack = traces[0].find("\"side\": \"enemy\", \"order\": \"attack\"");
  ASSERT_NE(attack, std::string::npos);
  EXPECT_LT(attack, enemyAttack);
  const bool decided = reports[0].find("outcome:        undecided") == std::string::npos;
  EXPECT_EQ(decided, traces[0].find("\"event\": \"outcome\"") != std::string::npos) << reports[0];
  // The world's state hash every 60 frames: equal traces above mean equal hashes frame by frame.
  EXPECT_NE(traces[0].find("\"event\": \"state\", \"frame\": 120, \"hash\": \""), std::string::npos);
}

// The state hash carries what the units do in play, not only what their templates said: the same
// seed gives the same hash frame by frame, another seed parts from it, and one soldier's attack
// cooldown or current action changed mid-battle moves the hash, and putting it back restores it.
TEST(BattleReportTest, StateHashFollowsTheSeedAndEachUnitsLiveState) {
  struct Run {
    std::vector<uint64_t> hashes;
    int pokes = 0;
  };
  auto play = [](uint64_t seed, bool poke) {
    Run run;
    varndel::BattleOptions options;
    options.level = 3;
    options.seed = seed;
    options.army = {{"Pistolman", 3}, {"Swordsman", 3}};
    options.timeLimit = 6;
    int frame = 0;
    options.afterBattleFrame = [&](engine::World& world) {
      if (++frame % 20) return;
      const uint64_t hash = engine::HashWorldState(world);
      run.hashes.push_back(hash);
      if (!poke) return;
      for (game::SoldierCore* s : world.FindObjectsOfType<game::SoldierCore>()) {
        const float cooldown = s->attackCooldownTimer;
        s->attackCooldownTimer += 0.5f;
        EXPECT_NE(engine::HashWorldState(world), hash) << "attack cooldown, frame " << frame;
        s->attackCooldownTimer = cooldown;
        const auto action = s->currentAction;
        s->currentAction = action == &game::SoldierCore::ActionNone ? &game::SoldierCore::ActionReloading
                                                                    : &game::SoldierCore::ActionNone;
        EXPECT_NE(engine::HashWorldState(world), hash) << "current action, frame " << frame;
        s->currentAction = action;
        EXPECT_EQ(engine::HashWorldState(world), hash) << "frame " << frame;
        ++run.pokes;
        break;
      }
    };
    varndel::BattleResult result;
    std::ostringstream err;
    EXPECT_EQ(varndel::RunBattle(options, result, nullptr, err), varndel::kOk) << err.str();
    return run;
  };
  const Run first = play(1, true);
  ASSERT_GE(first.hashes.size(), 8u);
  EXPECT_GT(first.pokes, 0);
  EXPECT_EQ(play(1, false).hashes, first.hashes);
  const Run other = play(2, false);
  ASSERT_EQ(other.hashes.size(), first.hashes.size());
  for (size_t i = 0; i < first.hashes.size(); ++i) EXPECT_NE(other.hashes[i], first.hashes[i]) << "sample " << i;
}

// The benchmark's frame cost divides the battle's wall time by the battle's frames; loading and
// placing are counted apart, not spread over the frames.
TEST(BattleReportTest, BattleFramesAndWallTimeAreApartFromSetup) {
  varndel::BattleOptions options;
  options.level = 3;
  options.seed = 1;
  options.army = {{"Pistolman", 2}};
  options.timeLimit = 5;
  varndel::BattleResult result;
  std::ostringstream err;
  ASSERT_EQ(varndel::RunBattle(options, result, nullptr, err), varndel::kOk) << err.str();
  ASSERT_GT(result.battleFrames, 0);
  // Setup took frames of its own. The battle runs at a time scale of 1 to 1.5, so its frames span
  // between its time and two thirds of it (the press of play is in the time, not in the frames).
  EXPECT_GT(result.frames, result.battleFrames);
  const double frameSeconds = static_cast<double>(result.battleFrames) / 60.0;
  EXPECT_LE(frameSeconds, result.battleTime + 1e-6);
  EXPECT_GE(frameSeconds * 1.5, result.battleTime - 0.25);
  EXPECT_GT(result.setupWallSeconds, 0);
  EXPECT_GT(result.battleWallSeconds, 0);
}

TEST(BattleReportTest, StoredLevelZeroOpensTheFirstLevelsTroops) {
  // 0 is what the campaign map stores for its first zone.
  std::set<std::string> kinds[2];  // the gold differs (level 1 halves it), the troops do not
  for (int level = 0; level <= 1; ++level) {
    varndel::BattleOptions options;
    options.level = level;
    options.timeLimit = 1;
    varndel::BattleResult result;
    std::ostringstream err;
    ASSERT_EQ(varndel::RunBattle(options, result, nullptr, err), varndel::kOk) << "level " << level << ": " << err.str();
    for (const auto& [kind, n] : result.placed) kinds[level].insert(kind);
  }
  EXPECT_FALSE(kinds[0].empty());
  EXPECT_EQ(kinds[0], kinds[1]);
}

TEST(BattleReportTest, AdaptiveCheckRunsInTheBattleThatPlays) {
  // A fresh process: the first "Game" goes on to the colour selection, which comes back to
  // "Game"; that second scene is the one that measures.
  varndel::BattleOptions options;
  options.level = 3;
  options.timeLimit = 4;
  struct Seen {
    bool colourChosen = false, checked = false;
    float samples[3] = {0, 0, 0};
    float battleTimeScale = 0;
  } seen;
  options.afterBattleFrame = [&](engine::World& world) {
    const auto* check = world.FindObjectOfType<game::AdaptiveTimeScale>();
    seen.colourChosen = game::GameModel::IsPlayerColorChosen();
    seen.checked = game::AdaptiveTimeScale::checked;
    if (check) {
      seen.samples[0] = check->sample1;
      seen.samples[1] = check->sample2;
      seen.samples[2] = check->sample3;
    }
    seen.battleTimeScale = game::GameModel::battleTimeScale;
  };
  varndel::BattleResult result;
  std::ostringstream err;
  ASSERT_EQ(varndel::RunBattle(options, result, nullptr, err), varndel::kOk) << err.str();
  EXPECT_TRUE(seen.colourChosen);
  EXPECT_TRUE(seen.checked);
  // The world's clock runs at 60 frames a game second, a fast device: the pace stays.
  for (float sample : seen.samples) EXPECT_NEAR(sample, 60, 1) << "the readout's fps is read";
  EXPECT_EQ(seen.battleTimeScale, 1.5f);
}

TEST(BattleReportTest, EnemyKindsKeepTheirOwnDigits) {
  EXPECT_EQ(varndel::BattleTrace::KindOf("EnemyDarkTankM3A30", true), "DarkTankM3A3");
  EXPECT_EQ(varndel::BattleTrace::KindOf("EnemyDarkMechLightB12", true), "DarkMechLightB");
  EXPECT_EQ(varndel::BattleTrace::KindOf("Pistolman(Clone)", false), "Pistolman");
}

}  // namespace
