// The campaign table: 4 zones of locations, their names, and the lock and star rules of the map.
// Built once per process by Init; completion lives in the stored preferences.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/LocationInfo.h"

namespace game {

class CampaignData {
 public:
  static constexpr const char* ZONE_UNLOCKED_NOTIFICATION_SHOWED = "ZONE_UNLOCKED_NOTIFICATION_SHOWED";

  /// Zone index 0..3, then location index within the zone; empty until Init.
  static inline std::vector<std::vector<std::shared_ptr<LocationInfo>>> zones;
  static inline bool initialized = false;
  /// Index = zone; empty until Init.
  static inline std::vector<std::string> zoneNames;
  /// Completed locations of zone z-1 that open zone z; index = zone (entry 0 is never tested).
  static inline std::array<int, 5> starsToUnlockZone{0, 5, 5, 5, 5};

  /// Builds the table the first time; later calls change nothing.
  static void Init();

  // Zone and location indices outside the table answer as an empty, locked zone or location.
  static int GetStarsToUnlockZone(int zone);
  static int GetStarsNeeded(int zone) { return GetStarsToUnlockZone(zone); }
  static int GetLocationsCount(int zone);
  /// Completed locations of the zone, over the whole zone.
  static int GetZoneStars(int zone);
  static bool IsZoneLocked(int zone);
  /// Logs "IsZoneLocked <zone> = True|False" on every call.
  static bool IsLocationLocked(int zone, int location);
  /// The shared record itself, not a copy; null outside the table.
  static std::shared_ptr<LocationInfo> GetLocation(int zone, int location);
  static bool IsZoneUnlockedNotificationShown(int zone);
  static void SetZoneUnlockedNotificationShown(int zone);

 private:
  static bool ValidZone(int zone) { return zone >= 0 && zone < static_cast<int>(zones.size()); }
};

}  // namespace game
