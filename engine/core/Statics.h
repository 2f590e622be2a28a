// Game statics and when they go back to their start values. Each folder registers the resets of
// its statics once, with its types, saying of each whether it belongs to one world or to the
// process, so no list of statics is kept by hand anywhere else:
// - per world: handles to scene objects (singleton instances), the flags and tallies of one
//   battle's screens. A world created while no other is alive starts them fresh, and the last
//   world to go puts them back, so no handle or flag outlives the battle that set it.
// - process-wide: the game model, once-per-process checks, the service stand-ins' sessions. They
//   live as long as the program and no world touches them; a fresh process (a test, each battle
//   of the report) resets them with everything else through ResetStatics().
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class StaticsScope : uint8_t {
  World,    ///< reset when a world starts with no other alive, and when the last world goes
  Process,  ///< reset only by ResetStatics(), a fresh process as far as the game can tell
};

/// Registers `reset` under `name`; registering a name again replaces its reset and scope,
/// keeping its place.
void RegisterStatics(const std::string& name, StaticsScope scope, std::function<void()> reset);
/// Runs every registered reset, in order of registration: a fresh process.
void ResetStatics();
/// Runs the resets of the per-world statics, in order of registration (World does this itself).
void ResetWorldStatics();
/// The names registered with `scope`, in order (for tests and the debug dump).
std::vector<std::string> RegisteredStatics(StaticsScope scope);

}  // namespace engine
