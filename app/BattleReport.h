// `varndel battle`: plays one army battle as a player would (colour selection, unit buttons and
// formation slots pressed through scripted input, then play) and prints what happened.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/ReportPlayer.h"

namespace engine {
class LogCapture;
class World;
}

namespace varndel {

struct BattleOptions {
  int level = 1;                                    ///< stored as "LEVEL" before the battle
  uint64_t seed = 1;                                ///< the game's random stream
  std::vector<std::pair<std::string, int>> army;    ///< troop kind and count; empty: a default army for the gold
  bool realTime = false;                            ///< pace frames at 60 a wall second
  double timeLimit = 900;                           ///< battle seconds before the run stops undecided
  std::string assetDir;                             ///< empty: the game's own assets
  /// Called after every frame of the battle itself (from play on), e.g. to draw it.
  std::function<void(engine::World&)> afterBattleFrame;
};

/// Sounds the battle played, by kind of clip.
struct BattleResult {
  std::string outcome;  ///< "victory", "defeat", "no enemy" (the enemy fielded nothing) or "undecided"
  double battleTime = 0;  ///< battle seconds from play to the outcome
  int kills = 0;          ///< enemy units that died
  int losses = 0;         ///< player units that died
  std::map<std::string, int> playerLeft, enemyLeft;
  std::map<std::string, int> placed;  ///< troops placed by kind
  std::map<std::string, int> enemyFielded;  ///< enemy units that took the field by kind (hulks too)
  std::map<std::string, int> enemySkipped;  ///< roster picks without a template, by template path
  int goldSpent = 0;
  int levelAfter = 0;
  SoundCounts sounds;
  std::string background;  ///< the kind of scenery the battlefield was generated with
  int64_t frames = 0;        ///< every frame of the run, the loading and placing ones too
  int64_t battleFrames = 0;  ///< frames from play to the outcome (or the time limit)
  double setupWallSeconds = 0;   ///< wall time from the start of the run to play
  double battleWallSeconds = 0;  ///< wall time of the battle frames
  double simulatedPerWallSecond = 0;
  int navMeshBuilds = 0;  ///< navigation meshes built over the run, scene loads and rebuilds alike
};

/// "Pistolman:3,Rifleman:2" into kinds and counts; false with `error` on a malformed entry.
bool ParseArmy(const std::string& text, std::vector<std::pair<std::string, int>>& out, std::string& error);

/// Loads the battle scene in `world` and goes through what comes before placing as a player does:
/// the colour selection of a process's first battle, the loading overlay and the consent notice of
/// a fresh store. kOk, or an exit code with why on `err` (each line led by `who`); `log` holds the
/// lines logged so far, from which a scene load error is shown.
int EnterBattleScene(engine::World& world, Player& player, const engine::LogCapture& log, const std::string& who,
                     std::ostream& err);

/// Plays the battle. `trace` receives the JSON lines when not null. Returns an exit code.
int RunBattle(const BattleOptions& options, BattleResult& result, std::ostream* trace, std::ostream& err);

/// The report text; the same battle gives the same text.
void PrintReport(const BattleOptions& options, const BattleResult& result, std::ostream& out);

}  // namespace varndel
