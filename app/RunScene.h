// `varndel run`: loads a scene and advances fixed frames headless, printing what it logs.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace varndel {

struct RunSceneOptions {
  std::string scene;
  double seconds = 10;
  uint64_t seed = 1;
  std::string inputFile;  ///< empty: no scripted input
  std::string assetDir;   ///< empty: the game's own assets
  std::string prefsFile;  ///< empty: the player's own store; ":memory:" for a throwaway one
};

int RunScene(const RunSceneOptions& options, std::ostream& out, std::ostream& err);

/// Registers every engine and game type and asset kind; safe to call again.
void RegisterEverything();

}  // namespace varndel
