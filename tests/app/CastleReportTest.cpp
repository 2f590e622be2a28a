// `varndel castle`: option errors, and a castle battle played from the map: the location pressed,
// the battle won, the star stored and shown on the map, and the same report and trace for one seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/CastleReport.h"
#include "app/Cli.h"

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

TEST(CastleReportTest, OptionErrorsAreNamedAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* mention;
  } cases[] = {{{"castle"}, "--location is required"},
               {{"castle", "--location", "01"}, "not ZONE_LOCATION"},
               {{"castle", "--location", "0_"}, "not ZONE_LOCATION"},
               {{"castle", "--location", "0_1_2"}, "not ZONE_LOCATION"},
               {{"castle", "--location", "-1_0"}, "not ZONE_LOCATION"},
               {{"castle", "--location", "0_7"}, "no location '0_7'"},
               {{"castle", "--location", "4_0"}, "no location '4_0'"},
               {{"castle", "--location", "0_1", "--speed", "warp"}, "--speed takes fast or real"},
               {{"castle", "--location", "0_1", "--seed", "x"}, "--seed takes"},
               {{"castle", "--location", "0_1", "--level", "3"}, "unknown option '--level'"}};
  for (const Case& c : cases) {
    CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, varndel::kUsage) << c.mention;
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
  }
  EXPECT_NE(Cli({"--help"}).out.find("castle  play one castle battle"), std::string::npos);
}

// The whole way: map, location, start, castle battle, victory, the star stored and on the map.
TEST(CastleReportTest, AVictoryAtALocationStoresItsStarAndTheMapShowsIt) {
  varndel::CastleOptions options;
  options.zone = 0;
  options.location = 1;
  options.seed = 1;
  std::ostringstream err, trace;
  varndel::CastleResult r;
  ASSERT_EQ(varndel::RunCastle(options, r, &trace, err), varndel::kOk) << err.str();
  EXPECT_EQ(r.outcome, "victory");
  EXPECT_EQ(r.mission, "Kill 6 enemies.");
  EXPECT_GE(r.kills, 6);
  EXPECT_EQ(r.goldStart, 200);  // the location's own gold
  EXPECT_GT(r.goldSpent, 0);
  EXPECT_FALSE(r.built.empty());
  EXPECT_EQ(r.starsBefore, 1);  // "0_1" needs one star: the run opens it with "0_0"
  EXPECT_EQ(r.starsAfter, 2);
  EXPECT_EQ(r.returnedTo, "Map");
  EXPECT_EQ(r.mapStars, "2/7");
  EXPECT_TRUE(r.locationStarShown);
  EXPECT_NE(trace.str().find("\"event\": \"outcome\", \"result\": \"victory\""), std::string::npos);
}

TEST(CastleReportTest, OneSeedGivesTheSameReportAndTrace) {
  const auto dir = std::filesystem::temp_directory_path() / ("varndel_castle_report_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string reports[2], traces[2];
  for (int i = 0; i < 2; ++i) {
    const auto file = dir / ("trace" + std::to_string(i) + ".jsonl");
    CliRun r = Cli({"castle", "--location", "3_5", "--seed", "4", "--trace", file.string()});
    ASSERT_EQ(r.code, varndel::kOk) << r.err;
    reports[i] = r.out.substr(0, r.out.find("  speed:"));
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    traces[i] = s.str();
  }
  EXPECT_EQ(reports[0], reports[1]);
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_NE(reports[0].find("returned to:    Outro0"), std::string::npos) << reports[0];
  std::filesystem::remove_all(dir);
}

}  // namespace
