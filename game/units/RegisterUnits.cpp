// The component types of this folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"

namespace game {

void RegisterUnitsTypes() {}

}  // namespace game
