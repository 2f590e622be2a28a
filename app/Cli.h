// The varndel command line: runs scenes headless, battle reports and the game in a window.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace varndel {

/// The headless runners' frame length, in seconds.
inline constexpr double kFrameSeconds = 1.0 / 60.0;

/// Exit codes.
enum ExitCode { kOk = 0, kFailure = 1, kUsage = 2, kMissingAsset = 3 };

int RunCli(int argc, char** argv);
/// The same with explicit arguments (without the program name) and streams, for tests.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace varndel
