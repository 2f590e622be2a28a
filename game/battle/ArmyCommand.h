// The order an army follows.
#pragma once

#include <cstdint>

#include "engine/core/Serialize.h"

namespace game {

enum class ArmyCommand : int32_t { Defend = 0, Attack = 1 };
VARNDEL_ENUM_NAMES(ArmyCommand, "Defend", "Attack")

}  // namespace game
