// The campaign table and its lock and star rules.
#include "game/campaign/CampaignData.h"

#include "engine/core/Log.h"
#include "game/battle/BoolPrefs.h"

namespace game {

namespace {

// One location as written in the table. Rows are filled by position, and the six integers in a row
// would swap without a compile error, so the field order must match the columns. In row "0_3" the
// values 3, 1, 3, 2, 4, 200 are background 3, player castle 1, enemy castle 3, two stars required,
// four unit kinds and goldParam 200.
struct Row {
  const char* key;
  const char* missionText;
  int background, playerCastle, enemyCastle, starsRequired, unitKinds, goldParam;
  bool unitActions;
  int levelParam;
};

// clang-format off
const std::vector<std::vector<Row>>& Table() {
  // The outer position is the zone index and the inner one the location index; lookups go by
  // these, while each key repeats them as text, so inserting or moving a row means renumbering
  // keys. In every row starsRequired is no higher than the row's own index, which lets the earlier
  // locations of the zone supply enough stars to open it.
  static const std::vector<std::vector<Row>> table = {
    {  // Northumbria
      {"0_0", "Destroy the Obrisal Dynasty",        0,  0,  0, 0,  2, 500, false, 100},
      {"0_1", "The Ukhousian Dynasty must fall",    1,  0,  1, 1,  3, 200, false, 100},
      {"0_2", "Obliterate the Hosha Kingdom",       2,  1,  2, 1,  3, 200, false, 100},
      {"0_3", "Burn down the Oqaris Kingdom",       3,  1,  3, 2,  4, 200, false, 100},
      {"0_4", "Vanquish the Midour Dynasty",        4,  2,  4, 3,  4, 200, false, 100},
      {"0_5", "Destroy the Yiddearian Kingdom",     5,  2,  5, 4,  5, 200, false, 100},
      {"0_6", "Capture the Chaiyurus Dynasty",      6,  1,  6, 4,  5, 200, false, 100},
    },
    {  // The Levant
      {"1_0", "Defeat the Gaiyura Kingdom",         20, 3,  9, 0,  6, 300, false, 100},
      {"1_1", "Obliterate the Daequca Dynasty",     21, 4, 10, 0,  6, 300, false, 100},
      {"1_2", "The Elakrumor Kingdom must fall",    22, 4, 11, 0,  6, 300, false, 100},
      {"1_3", "Vanquish the Pheadora Dynasty",      15, 0, 15, 2,  6, 300, true,  100},
      {"1_4", "Defeat the Godel Kingdom",           18, 0, 13, 2,  7, 300, true,  100},
      {"1_5", "The Situs Kingdom must be destroyed", 29, 0, 12, 3, 7, 300, true,  100},
      {"1_6", "Destroy the Chaeris Empire",         28, 0, 14, 4,  7, 300, true,  100},
    },
    {  // Alpha Centauri
      {"2_0", "Destroy the Ledel Dynasty",          24, 0, 24, 0, 10, 100, false, 100},
      {"2_1", "Invade the Naemore Kingdom",         25, 0, 25, 1, 10, 100, false, 100},
      {"2_2", "Capture the Auprodour Empire",       30, 0, 26, 2, 10, 100, false, 100},
      {"2_3", "Destroy the Phira Empire",           31, 0, 27, 3, 10, 100, false, 100},
      {"2_4", "The Crousinao Empire must fall",     32, 0, 28, 3, 10, 100, false, 100},
      {"2_5", "Obliterate the Aslopotish Empire",   33, 0, 29, 4, 10, 100, false, 100},
    },
    {  // Hell
      {"3_0", "Destroy the Ivagary Kingdom",        35, 0, 17, 0,  8, 200, false, 100},
      {"3_1", "The Doubbicuria Kingdom must fall",  36, 0, 18, 0,  8, 200, false, 100},
      {"3_2", "The Qaesrisal Dynasty must end",     37, 0, 19, 1,  8, 200, false, 100},
      {"3_3", "Destroy the Uvrusidel Kingdom",      38, 0, 20, 2,  8, 200, false, 100},
      {"3_4", "The Xeyeagary Kingdom must fall!",   39, 0, 30, 3,  9, 200, false, 400},
      {"3_5", "Obliterate the Ekraiccoburg Empire", 40, 0, 22, 4,  9, 200, false, 100},
      {"3_6", "Vanquish the Okathen Kingdom",       41, 0, 23, 4,  9, 200, false, 100},
    },
  };
  return table;
}
// clang-format on

}  // namespace

void CampaignData::Init() {
  // Later calls leave the existing records in place, so pointers handed out by GetLocation keep
  // referring to the ones in use.
  if (initialized) return;
  // The names are matched to zones by position only, so they must stay in the table's order.
  zoneNames = {"Northumbria", "The Levant", "Alpha Centauri", "Hell"};
  zones.clear();
  for (const auto& rows : Table()) {
    std::vector<std::shared_ptr<LocationInfo>> zone;
    // The constructor takes the mission text after the star count, unlike the order in Row.
    for (const Row& r : rows)
      zone.push_back(std::make_shared<LocationInfo>(r.key, r.background, r.playerCastle, r.enemyCastle,
                                                    r.starsRequired, r.missionText, r.unitKinds, r.goldParam,
                                                    r.unitActions, r.levelParam));
    zones.push_back(std::move(zone));
  }
  initialized = true;
}

int CampaignData::GetStarsToUnlockZone(int zone) {
  // A zone without an entry needs 0 stars, so if it is in the table, IsZoneLocked finds it open.
  if (zone < 0 || zone >= static_cast<int>(starsToUnlockZone.size())) return 0;
  return starsToUnlockZone[static_cast<size_t>(zone)];
}

int CampaignData::GetLocationsCount(int zone) {
  return ValidZone(zone) ? static_cast<int>(zones[static_cast<size_t>(zone)].size()) : 0;
}

// Each completed location is worth one star, so a zone's total cannot exceed its number of
// locations.
int CampaignData::GetZoneStars(int zone) {
  if (!ValidZone(zone)) return 0;
  int stars = 0;
  for (const auto& location : zones[static_cast<size_t>(zone)])
    if (location->IsCompleted()) ++stars;
  return stars;
}

bool CampaignData::IsZoneLocked(int zone) {
  // The first zone is open from the start, even before Init. Negative indexes also pass here, but
  // IsLocationLocked still reports them locked because GetLocation finds no record.
  if (zone < 1) return false;
  // A zone past the table (or before Init) has nothing to open.
  if (!ValidZone(zone)) return true;
  // Only stars from the zone directly before count, not the campaign's total: zone 2 looks at zone
  // 1 alone.
  return GetZoneStars(zone - 1) < GetStarsToUnlockZone(zone);
}

// A location needs its zone open and enough stars earned within that same zone. With two locations
// of zone 0 completed, "0_3" is open (2 < 2 fails) and "0_4" is locked (2 < 3). An index outside
// the zone counts as locked. Each call also writes a log line.
bool CampaignData::IsLocationLocked(int zone, int location) {
  const bool zoneLocked = IsZoneLocked(zone);
  engine::Debug::Log("IsZoneLocked " + std::to_string(zone) + " = " + (zoneLocked ? "True" : "False"));
  if (zoneLocked) return true;
  const auto record = GetLocation(zone, location);
  if (!record) return true;
  return GetZoneStars(zone) < record->starsRequired;
}

std::shared_ptr<LocationInfo> CampaignData::GetLocation(int zone, int location) {
  if (!ValidZone(zone)) return nullptr;
  const auto& list = zones[static_cast<size_t>(zone)];
  if (location < 0 || location >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(location)];
}

// The flag is stored per zone under the shared prefix plus the index, and reads false until it is
// set. The index is not checked against the table, so this works before Init too.
bool CampaignData::IsZoneUnlockedNotificationShown(int zone) {
  return BoolPrefs::Get(ZONE_UNLOCKED_NOTIFICATION_SHOWED + std::to_string(zone), false);
}

void CampaignData::SetZoneUnlockedNotificationShown(int zone) {
  BoolPrefs::Set(ZONE_UNLOCKED_NOTIFICATION_SHOWED + std::to_string(zone), true);
}

}  // namespace game
