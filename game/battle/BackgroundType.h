// Terrain kinds of a battlefield; the names are also parts of resource paths.
#pragma once

#include "engine/core/Serialize.h"

namespace game {

enum class BackgroundType { DesertA = 0, GreyRocks, GreyRocksBuildings, Hills, HillsBuildings, Buildings, Empty };
VARNDEL_ENUM_NAMES(BackgroundType, "DesertA", "GreyRocks", "GreyRocksBuildings", "Hills", "HillsBuildings",
                   "Buildings", "Empty")

}  // namespace game
