// The command line: usage errors, a missing scene, and a scene run with scripted input.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Cli.h"
#include "app/RunScene.h"
#include "engine/assets/Resources.h"

namespace {

// Builders on one machine share its temporary folder: every scratch name carries the process id.
std::filesystem::path Scratch(const std::string& name) {
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}

struct CliResult {
  int code;
  std::string out, err;
};

// Runs the command line in this process and keeps what it wrote to each stream, so a test can
// check the exit code and the text together. Static state that a command changes, such as the
// resource root, stays changed for the next call.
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
  // Each row pairs arguments with a fragment that must appear on the error stream; the empty row
  // is the call with no command at all. The rows with nan, inf and 1e-300 hold text that standard
  // number parsing accepts as floating point, so they need a check on the value as well as on the
  // syntax. At 60 frames a second, 0.001 s is 0.06 of a frame.
  const Case cases[] = {{{}, "usage"},
                        {{"fly"}, "unknown command 'fly'"},
                        {{"run"}, "--scene is required"},
                        {{"run", "--scene"}, "needs a value"},
                        {{"run", "--scene", "X", "--speed", "1"}, "unknown option '--speed'"},
                        {{"run", "--scene", "X", "--seconds", "abc"}, "--seconds"},
                        {{"run", "--scene", "X", "--seed", "-3"}, "--seed"},
                        {{"run", "--scene", "X", "--seconds", "nan"}, "--seconds"},
                        {{"run", "--scene", "X", "--seconds", "1e-300"}, "--seconds"},
                        {{"run", "--scene", "X", "--seconds", "inf"}, "--seconds"},
                        {{"battle", "--level", "1", "--seconds", "nan"}, "--seconds"},
                        {{"battle", "--level", "1", "--seconds", "0.001"}, "--seconds"}};
  for (const Case& c : cases) {
    CliResult r = Cli(c.args);
    EXPECT_EQ(r.code, varndel::kUsage);
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
  }
  // Help wins wherever it stands, even after a command with valid options, and goes to the output
  // stream with a success code. The first list spells out its type because the loop deduces its
  // element type from it.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"run", "--help"}, {"battle", "--level", "1", "--help"}}) {
    CliResult help = Cli(args);
    EXPECT_EQ(help.code, varndel::kOk) << args.back();
    EXPECT_NE(help.out.find("--scene NAME"), std::string::npos);
  }
}

TEST(CliTest, BattleFailuresSayWhy) {
  // Linux lets /dev/full be opened but fails writes to it with "no space left", so this reaches
  // the error for writing the trace and not the one for opening it.
  CliResult full = Cli({"battle", "--level", "1", "--seconds", "1", "--trace", "/dev/full"});
  EXPECT_EQ(full.code, varndel::kFailure);
  EXPECT_NE(full.err.find("writing the trace file '/dev/full' failed"), std::string::npos) << full.err;

  const auto dir = Scratch("varndel-broken-assets");
  std::filesystem::create_directories(dir / "scenes");
  // The scene file exists but its JSON breaks off in the middle. The result is still
  // kMissingAsset, as for an absent scene, and only the message tells the two apart.
  std::ofstream(dir / "scenes" / "Game.json") << "{\"roots\": [ {\"name\": 3 ";
  // The root is static and the run is given another asset folder. Putting the old root back before
  // the checks keeps later tests in this process from looking for assets in a folder that is
  // deleted below.
  const auto root = engine::Resources::Root();
  CliResult broken = Cli({"battle", "--level", "1", "--assets", dir.string()});
  engine::Resources::SetRoot(root);
  EXPECT_EQ(broken.code, varndel::kMissingAsset);
  EXPECT_NE(broken.err.find("cannot load scene 'Game'"), std::string::npos) << broken.err;
  EXPECT_NE(broken.err.find("failed to load"), std::string::npos) << broken.err;
  std::filesystem::remove_all(dir);
}

TEST(CliTest, InputFilesAreCheckedBeforeTheRun) {
  const auto late = Scratch("varndel-late-input.txt");
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // command reads it.
  std::ofstream(late) << "0 click 10 10\n59 click 10 10\n";  // the click's release falls on frame 60
  struct Case {
    std::string input;
    const char* mention;
  };
  // /dev/zero has no end, so reading it as a script would never finish; the directory is the other
  // kind of path that exists without being a regular file.
  const Case cases[] = {{"/dev/zero", "not a regular file"},
                        {std::filesystem::temp_directory_path().string(), "not a regular file"},
                        {late.string(), "beyond the run's 60 frames"}};
  for (const Case& c : cases) {
    CliResult r = Cli({"run", "--scene", "Demo", "--seconds", "1", "--input", c.input});
    EXPECT_EQ(r.code, varndel::kUsage) << c.input;
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
  }
  // The window's run checks its script the same way, before it needs a display.
  const Case played[] = {{"/dev/zero", "not a regular file"}, {late.string(), "beyond the screenshot's 60 frames"}};
  // No --seconds is passed below, so the 60 frames in this message are the screenshot run's own
  // length.
  for (const Case& c : played) {
    CliResult r = Cli({"play", "--scene", "Demo", "--screenshot", Scratch("never.png").string(), "--input", c.input});
    EXPECT_EQ(r.code, varndel::kUsage) << c.input;
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
  }
  std::filesystem::remove(late);
}

TEST(CliTest, MissingSceneIsAClearError) {
  CliResult r = Cli({"run", "--scene", "NoSuchScene", "--seconds", "1"});
  EXPECT_EQ(r.code, varndel::kMissingAsset);
  EXPECT_NE(r.err.find("no scene 'NoSuchScene'"), std::string::npos) << r.err;
}

TEST(CliTest, BadInputScriptNamesTheLine) {
  const auto file = Scratch("varndel-bad-input.txt");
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
  o.inputFile = std::string(VARNDEL_TEST_ASSET_DIR) + "/input/Demo.txt";
  o.prefsFile = ":memory:";
  std::ostringstream out, err;
  ASSERT_EQ(varndel::RunScene(o, out, err), varndel::kOk) << err.str();
  const std::string log = out.str();
  // Each text is searched for on its own, so their order in the log is not checked. The last one
  // ties the length to the frame rate: 4 s at 60 frames a second is 240 frames.
  for (const char* line : {"demo: button pressed (2)", "demo: slider set to 0.75", "demo: Crate pressed",
                           "demo: Crate step 4 at 3.50 s", "ran scene 'Demo' for 240 frames"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  // Step 4 is logged at 3.50 s and the run ends at 4 s, so a fifth step in that last half second
  // fails the test.
  EXPECT_EQ(log.find("demo: Crate step 5"), std::string::npos);
}

// The script behind the README's screenshot still gets through the colour choice and the consent
// notice and places its seven troops (a window of the same shape scales it to the same places).
TEST(CliTest, TheFirstBattleScriptPlacesItsTroops) {
  varndel::RunSceneOptions o;
  o.scene = "Game";
  o.seconds = 16;
  o.inputFile = std::string(VARNDEL_ASSET_DIR) + "/input/FirstBattle.txt";
  o.prefsFile = ":memory:";
  std::ostringstream out, err;
  ASSERT_EQ(varndel::RunScene(o, out, err), varndel::kOk) << err.str();
  const std::string log = out.str();
  int spawned = 0;
  // Searching again from one character past the last match finds the next one. The count must be
  // exactly seven, so an extra unit fails the test as surely as a missing one.
  for (size_t at = log.find("CharacterManager spawn unit"); at != std::string::npos;
       at = log.find("CharacterManager spawn unit", at + 1))
    ++spawned;
  EXPECT_EQ(spawned, 7) << log;
  EXPECT_NE(log.find("ANALYTICS opted in"), std::string::npos) << "the consent notice was accepted";
}

// The scenes the tests play live with the tests: the game itself cannot open them.
TEST(CliTest, TheGameCannotOpenTheTestsOwnScenes) {
  for (const char* scene : {"Demo", "SoldiersProof", "WeaponsProof", "SupportProof", "ArmyScreenTest"}) {
    // This starts the game's own binary, because the test process can open these scenes, as the
    // Demo test above does. popen in read mode captures standard output alone, hence the
    // redirection of the error stream into it.
    const std::string command = std::string(VARNDEL_BIN) + " run --scene " + scene + " --seconds 1 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    // ch is an int so that EOF stays distinct from a 0xFF byte. Reading to the end before pclose
    // keeps the child from blocking on a full pipe.
    for (int ch; (ch = std::fgetc(pipe)) != EOF;) said += static_cast<char>(ch);
    // pclose returns a wait status, not an exit code, so it has to be decoded before it is
    // compared.
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == varndel::kMissingAsset) << scene << ": " << said;
    EXPECT_NE(said.find(std::string("no scene '") + scene + "'"), std::string::npos) << said;
  }
}

}  // namespace
