// Which axes a movement uses: the world's or the object's own.
#pragma once

#include "engine/core/Serialize.h"

namespace game {

enum class TransformSpace : int { World = 0, Self = 1 };
VARNDEL_ENUM_NAMES(TransformSpace, "World", "Self")

}  // namespace game
