// The command line: usage errors, a missing scene, and a scene run with scripted input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Cli.h"
#include "app/RunScene.h"

namespace {

struct CliResult {
  int code;
  std::string out, err;
};

CliResult Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = varndel::RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(CliTest, UsageErrorsAreNamedAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* mention;
  };
  const Case cases[] = {{{}, "usage"},
                        {{"fly"}, "unknown command 'fly'"},
                        {{"run"}, "--scene is required"},
                        {{"run", "--scene"}, "needs a value"},
                        {{"run", "--scene", "X", "--speed", "1"}, "unknown option '--speed'"},
                        {{"run", "--scene", "X", "--seconds", "abc"}, "--seconds"},
                        {{"run", "--scene", "X", "--seed", "-3"}, "--seed"}};
  for (const Case& c : cases) {
    CliResult r = Cli(c.args);
    EXPECT_EQ(r.code, varndel::kUsage);
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
  }
  CliResult help = Cli({"--help"});
  EXPECT_EQ(help.code, varndel::kOk);
  EXPECT_NE(help.out.find("--scene NAME"), std::string::npos);
}

TEST(CliTest, MissingSceneIsAClearError) {
  CliResult r = Cli({"run", "--scene", "NoSuchScene", "--seconds", "1"});
  EXPECT_EQ(r.code, varndel::kMissingAsset);
  EXPECT_NE(r.err.find("no scene 'NoSuchScene'"), std::string::npos) << r.err;
}

TEST(CliTest, BadInputScriptNamesTheLine) {
  const auto file = std::filesystem::temp_directory_path() / "varndel-bad-input.txt";
  std::ofstream(file) << "0 click 10 10\n1 jump\n";
  CliResult r = Cli({"run", "--scene", "Demo", "--seconds", "1", "--input", file.string()});
  EXPECT_EQ(r.code, varndel::kUsage);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  std::filesystem::remove(file);
}

TEST(CliTest, DemoSceneAnswersScriptedInput) {
  varndel::RunSceneOptions o;
  o.scene = "Demo";
  o.seconds = 4;
  o.inputFile = std::string(VARNDEL_ASSET_DIR) + "/input/Demo.txt";
  o.prefsFile = ":memory:";
  std::ostringstream out, err;
  ASSERT_EQ(varndel::RunScene(o, out, err), varndel::kOk) << err.str();
  const std::string log = out.str();
  for (const char* line : {"demo: button pressed (2)", "demo: slider set to 0.75", "demo: Crate pressed",
                           "demo: Crate step 4 at 3.50 s", "ran scene 'Demo' for 240 frames"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(log.find("demo: Crate step 5"), std::string::npos);
}

}  // namespace
