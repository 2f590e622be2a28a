#include "game/battle/LocationInfo.h"

#include <utility>

namespace game {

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

}  // namespace game
