// The location record: its fields, and its completion kept in the stored preferences.
#include "game/battle/LocationInfo.h"

#include <utility>

#include "game/battle/BoolPrefs.h"
#include "game/services/AnalyticsLog.h"

namespace game {

// Builds a location's record and keeps its win in the stored preferences. The star and the log
// mark are two separate flags, so clearing one leaves the other. Their names join the parts in
// opposite order: for key "0_1" they are "0_1COMPLETE" and "LOG_COMPLETE0_1". A record whose key
// changes therefore loses sight of what was stored under the old one.
LocationInfo::LocationInfo(std::string key_, int backgroundIndex_, int playerCastleIndex_, int enemyCastleIndex_,
                           int starsRequired_, std::string missionText_, int unitTypesCount_, int goldParam_,
                           bool unitActionsEnabled_, int levelParam_)
    : backgroundIndex(backgroundIndex_),
      playerCastleIndex(playerCastleIndex_),
      enemyCastleIndex(enemyCastleIndex_),
      starsRequired(starsRequired_),
      key(std::move(key_)),
      missionText(std::move(missionText_)),
      unitTypesCount(unitTypesCount_),
      goldParam(goldParam_),
      unitActionsEnabled(unitActionsEnabled_),
      levelParam(levelParam_) {}

LocationInfo::LocationInfo(std::string key_, int backgroundIndex_, int playerCastleIndex_, int enemyCastleIndex_,
                           int starsRequired_, std::string missionText_, int unitTypesCount_, int goldParam_,
                           bool unitActionsEnabled_)
    : LocationInfo(std::move(key_), backgroundIndex_, playerCastleIndex_, enemyCastleIndex_, starsRequired_,
                   std::move(missionText_), unitTypesCount_, goldParam_, unitActionsEnabled_, 100) {}

bool LocationInfo::IsCompleted() const { return BoolPrefs::Get(key + COMPLETE, false); }

void LocationInfo::SetCompleted(bool value) { BoolPrefs::Set(key + COMPLETE, value); }

// Calling it after each win is harmless: the stored mark ends every later call early, even after
// the program restarts.
void LocationInfo::LogCompleted() {
  const std::string flag = LOG_COMPLETE + key;
  if (BoolPrefs::Get(flag, false)) return;
  AnalyticsLog::LogEvent("Completed " + key);
  // Set only after the event is handed over, so a run that stops in between logs again instead of
  // losing the event.
  BoolPrefs::Set(flag, true);
}

}  // namespace game
