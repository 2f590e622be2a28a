// `varndel host` and `varndel join`: one side of a network battle, headless, at real time. The
// scripted input starts once both players are present; the command ends when the battle has a
// result on this machine (or the other side leaves, or the time runs out).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace varndel {

struct NetworkBattleOptions {
  bool host = true;
  std::string address = "127.0.0.1";
  int port = 7777;         ///< 0 when hosting: the system picks a free one, printed at start
  std::string inputFile;   ///< empty: no scripted input
  double seconds = 300;    ///< real seconds before the run gives up undecided
  std::string assetDir;
};

/// Prints "hosting on ADDRESS:PORT" (host) at start and, at the end, one "battle:" line that both
/// sides print alike, then this side's title. Returns kOk with a result, kFailure without.
int RunNetworkBattle(const NetworkBattleOptions& options, std::ostream& out, std::ostream& err);

}  // namespace varndel
