// `varndel host` and `varndel join` as two processes on a free loopback port: scripted input deploys
// on each side, they play one battle to its end at real time, and both print the same result.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

// Starts the game binary twice and compares what the two processes print. The host goes first and
// its opening line is read at once, because the port it reports is what the joining side needs;
// both outputs are then read to their end, and only after that are the processes reaped and their
// results compared. posix_spawn hands this environment on to each child.
extern char** environ;

namespace {

struct Child {
  pid_t pid = -1;
  FILE* out = nullptr;
};

// Starts the game binary with `args`, its standard output on a pipe and its log discarded.
Child Launch(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<std::string> all{VARNDEL_BIN};
  all.insert(all.end(), args.begin(), args.end());
  // posix_spawn wants mutable, null-terminated pointers. They point into the strings of `all`,
  // which must not change from here on.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  Child c;
  if (posix_spawn(&c.pid, VARNDEL_BIN, &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its copy of the write end, or the pipe would never report end of file and
  // ReadAll would not return.
  close(fds[1]);
  c.out = fdopen(fds[0], "r");
  return c;
}

std::string ReadLine(FILE* f) {
  std::string line;
  for (int ch; (ch = std::fgetc(f)) != EOF && ch != '\n';) line += static_cast<char>(ch);
  return line;
}

std::vector<std::string> ReadAll(FILE* f) {
  std::vector<std::string> lines;
  while (!std::feof(f)) {
    std::string l = ReadLine(f);
    if (!l.empty()) lines.push_back(l);
  }
  return lines;
}

// Folds a death by signal into the exit code as a shell does: signal 9 gives 137. A failed wait
// gives -1, so neither can pass for 0.
int Wait(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Starting(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0) return l;
  return "";
}

TEST(NetworkBattleProcessTest, HostAndJoinPlayOneBattleOnLoopbackAndPrintOneResult) {
  const std::string assets = VARNDEL_ASSET_DIR;
  Child host = Launch({"host", "--port", "0", "--input", assets + "/input/NetworkHost.txt", "--seconds", "240"});
  ASSERT_GT(host.pid, 0);
  const std::string hosting = ReadLine(host.out);
  const auto colon = hosting.rfind(':');
  ASSERT_EQ(hosting.rfind("hosting on 127.0.0.1:", 0), 0u) << hosting;
  const std::string port = hosting.substr(colon + 1);

  Child join = Launch({"join", "--port", port, "--input", assets + "/input/NetworkJoin.txt"});
  ASSERT_GT(join.pid, 0);
  // End of file comes when the child closes its output, so this also waits for the joining side to
  // finish.
  const auto joinLines = ReadAll(join.out);
  const auto hostLines = ReadAll(host.out);
  EXPECT_EQ(Wait(join.pid), 0);
  EXPECT_EQ(Wait(host.pid), 0);
  std::fclose(join.out);
  std::fclose(host.out);

  const std::string result = Starting(hostLines, "battle: ");
  // rfind with position 0 tests only the start of the string, so this is a prefix check.
  EXPECT_EQ(result.rfind("battle: player 1 won after ", 0), 0u) << result;
  EXPECT_EQ(Starting(joinLines, "battle: "), result);
  EXPECT_EQ(Starting(hostLines, "this side: "), "this side: VICTORY");
  EXPECT_EQ(Starting(joinLines, "this side: "), "this side: DEFEAT");
}

}  // namespace
