// The record of one campaign location: what its battle builds and what the player may do there.
#pragma once

#include <string>

namespace game {

class LocationInfo {
 public:
  static constexpr const char* COMPLETE = "COMPLETE";
  static constexpr const char* LOG_COMPLETE = "LOG_COMPLETE";

  LocationInfo(std::string key, int backgroundIndex, int playerCastleIndex, int enemyCastleIndex, int starsRequired,
               std::string missionText, int unitTypesCount, int goldParam, bool unitActionsEnabled, int levelParam);
  /// As above, with levelParam 100.
  LocationInfo(std::string key, int backgroundIndex, int playerCastleIndex, int enemyCastleIndex, int starsRequired,
               std::string missionText, int unitTypesCount, int goldParam, bool unitActionsEnabled);

  int BackgroundIndex() const { return backgroundIndex; }
  int PlayerCastleIndex() const { return playerCastleIndex; }
  int EnemyCastleIndex() const { return enemyCastleIndex; }
  int UnitTypesCount() const { return unitTypesCount; }
  bool UnitActionsEnabled() const { return unitActionsEnabled; }
  const std::string& MissionText() const { return missionText; }

  /// Won at least once (stored key + "COMPLETE", default false): one star.
  bool IsCompleted() const;
  void SetCompleted(bool value);
  /// Sends "Completed " + key the first time ever (guarded by stored "LOG_COMPLETE" + key).
  void LogCompleted();

  int backgroundIndex;
  int playerCastleIndex;
  int enemyCastleIndex;
  int starsRequired;
  std::string key;
  std::string missionText;
  int unitTypesCount;
  int goldParam;
  bool unitActionsEnabled;
  int levelParam;
};

}  // namespace game
