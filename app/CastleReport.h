// `varndel castle`: plays one castle battle at a campaign location as a player would (the map, the
// location and the start button, then the unit buttons as gold comes in) and prints what happened.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

#include "app/ReportPlayer.h"

namespace varndel {

struct CastleOptions {
  int zone = 0, location = 0;  ///< the campaign location "Z_L"
  uint64_t seed = 1;           ///< the game's random stream
  bool realTime = false;       ///< pace frames at 60 a wall second
  double timeLimit = 900;      ///< battle seconds before the run stops undecided
  std::string assetDir;        ///< empty: the game's own assets
};

struct CastleResult {
  std::string outcome;   ///< "victory", "defeat" or "undecided"
  std::string mission;   ///< the mission line of the battle
  double battleTime = 0;  ///< battle seconds from the start to the outcome
  int kills = 0;
  int goldStart = 0, goldEarned = 0, goldSpent = 0;
  std::map<std::string, int> built;  ///< units that came out of the gate, by kind
  int starsBefore = 0, starsAfter = 0;  ///< completed locations of the campaign
  std::string returnedTo;               ///< the scene the battle left for; "" when it did not leave
  std::string mapStars;                 ///< the map's star count on its return, e.g. "2/7"
  bool locationStarShown = false;       ///< the map shows the location's button with its star
  SoundCounts sounds;
  int64_t frames = 0;
  double simulatedPerWallSecond = 0;
};

/// "Z_L" into a zone and a location of the campaign table; false with `error` when it names none.
bool ParseLocation(const std::string& text, int& zone, int& location, std::string& error);

/// Plays the battle. `trace` receives the JSON lines when not null. Returns an exit code.
int RunCastle(const CastleOptions& options, CastleResult& result, std::ostream* trace, std::ostream& err);

/// The report text; the same battle gives the same text.
void PrintCastleReport(const CastleOptions& options, const CastleResult& result, std::ostream& out);

}  // namespace varndel
