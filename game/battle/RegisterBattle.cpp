// The component types of the battle folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/battle/UnitsRegistry.h"

namespace game {

void RegisterBattleTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<UnitsRegistry>("UnitsRegistry");
}

}  // namespace game
