// The balance of the army battle level by level: the default army (the mix `varndel battle` buys
// from the start gold) fought over a number of seeds at each level, with its win rate, mean battle
// time, mean kills and losses and the enemies fielded, printed as a table. The game's state is
// process-wide, so battles run side by side in child processes, one battle each.
//
//   balance_table [--levels A-B] [--seeds N] [--jobs J] [--seconds S]
//   (defaults: levels 1-28, 10 seeds, 4 jobs, 900 battle seconds before a battle counts undecided)
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/BattleReport.h"

namespace {

struct Job {
  int level = 0;
  int seed = 0;
};

struct Outcome {
  std::string result = "failed";  // victory, defeat, no enemy, undecided; failed if the run broke
  double battleTime = 0;
  int kills = 0, losses = 0, fielded = 0, placed = 0, goldSpent = 0;
};

int Sum(const std::map<std::string, int>& m) {
  int n = 0;
  for (const auto& [kind, count] : m) n += count;
  return n;
}

// Runs in the child: one battle, its outcome as one line on `fd`.
[[noreturn]] void RunChild(const Job& job, double seconds, int fd) {
  varndel::BattleOptions options;
  options.level = job.level;
  options.seed = static_cast<uint64_t>(job.seed);
  options.timeLimit = seconds;
  varndel::BattleResult r;
  std::ostringstream err;
  const int code = varndel::RunBattle(options, r, nullptr, err);
  std::ostringstream line;
  std::string result = code == 0 ? r.outcome : "failed";
  for (char& c : result)
    if (c == ' ') c = '_';
  line << result << ' ' << r.battleTime << ' ' << r.kills << ' ' << r.losses << ' ' << Sum(r.enemyFielded) << ' '
       << Sum(r.placed) << ' ' << r.goldSpent << '\n';
  const std::string s = line.str();
  const ssize_t written = ::write(fd, s.data(), s.size());
  ::_exit(written == static_cast<ssize_t>(s.size()) ? 0 : 1);
}

Outcome Parse(const std::string& text) {
  Outcome o;
  std::istringstream in(text);
  std::string result;
  if (in >> result >> o.battleTime >> o.kills >> o.losses >> o.fielded >> o.placed >> o.goldSpent) {
    for (char& c : result)
      if (c == '_') c = ' ';
    o.result = result;
  }
  return o;
}

bool ParseRange(const std::string& s, int& from, int& to) {
  return std::sscanf(s.c_str(), "%d-%d", &from, &to) == 2 && from >= 0 && from <= to && to <= 9999;
}

}  // namespace

int main(int argc, char** argv) {
  int from = 1, to = 28, seeds = 10, jobs = 4;
  double seconds = 900;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    bool ok = v != nullptr;
    if (ok && a == "--levels") ok = ParseRange(v, from, to);
    else if (ok && a == "--seeds") ok = (seeds = std::atoi(v)) > 0;
    else if (ok && a == "--jobs") ok = (jobs = std::atoi(v)) > 0;
    else if (ok && a == "--seconds") ok = (seconds = std::atof(v)) > 0;
    else ok = false;
    if (!ok) {
      std::fprintf(stderr, "usage: balance_table [--levels A-B] [--seeds N] [--jobs J] [--seconds S]\n");
      return 2;
    }
    ++i;
  }

  std::vector<Job> queue;
  for (int level = from; level <= to; ++level)
    for (int seed = 1; seed <= seeds; ++seed) queue.push_back({level, seed});
  std::map<std::pair<int, int>, Outcome> done;
  struct Running {
    Job job;
    int fd;
    std::string text;
  };
  std::map<pid_t, Running> running;
  size_t next = 0;
  while (next < queue.size() || !running.empty()) {
    while (next < queue.size() && running.size() < static_cast<size_t>(jobs)) {
      int fds[2];
      if (::pipe(fds) != 0) {
        std::perror("balance_table: pipe");
        return 1;
      }
      std::fflush(nullptr);
      const pid_t pid = ::fork();
      if (pid < 0) {
        std::perror("balance_table: fork");
        return 1;
      }
      if (pid == 0) {
        ::close(fds[0]);
        RunChild(queue[next], seconds, fds[1]);
      }
      ::close(fds[1]);
      running[pid] = {queue[next++], fds[0], {}};
    }
    int status = 0;
    const pid_t pid = ::wait(&status);
    if (pid < 0) {
      if (errno == EINTR) continue;
      std::perror("balance_table: wait");
      return 1;
    }
    auto it = running.find(pid);
    if (it == running.end()) continue;
    // The child has ended, so its whole line is in the pipe.
    char buffer[256];
    for (ssize_t n; (n = ::read(it->second.fd, buffer, sizeof buffer)) > 0;)
      it->second.text.append(buffer, static_cast<size_t>(n));
    ::close(it->second.fd);
    done[{it->second.job.level, it->second.job.seed}] = Parse(it->second.text);
    running.erase(it);
  }

  std::printf("army battle balance: the default army, %d seeds a level (battles stop undecided after %.0f s)\n\n",
              seeds, seconds);
  std::printf("level  troops  spent  won  win rate  mean time  mean kills  mean losses  mean enemies  other\n");
  int allWon = 0, allRuns = 0;
  for (int level = from; level <= to; ++level) {
    int won = 0, runs = 0, troops = 0, gold = 0;
    double time = 0, kills = 0, losses = 0, fielded = 0;
    std::map<std::string, int> other;
    for (int seed = 1; seed <= seeds; ++seed) {
      const Outcome& o = done[{level, seed}];
      ++runs;
      won += o.result == "victory";
      if (o.result != "victory" && o.result != "defeat") ++other[o.result];
      time += o.battleTime;
      kills += o.kills;
      losses += o.losses;
      fielded += o.fielded;
      troops = o.placed;
      gold = o.goldSpent;
    }
    allWon += won;
    allRuns += runs;
    std::string notes;
    for (const auto& [what, n] : other) notes += (notes.empty() ? "" : ", ") + std::to_string(n) + " " + what;
    std::printf("%5d  %6d  %5d  %3d  %7.0f%%  %7.1f s  %10.1f  %11.1f  %12.1f  %s\n", level, troops, gold, won,
                100.0 * won / runs, time / runs, kills / runs, losses / runs, fielded / runs, notes.c_str());
  }
  std::printf("\nall levels: %d of %d won (%.0f%%)\n", allWon, allRuns, allRuns ? 100.0 * allWon / allRuns : 0.0);
  return 0;
}
