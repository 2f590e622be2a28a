// The component types of the battle folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/battle/UnitsRegistry.h"
#include "game/battle/Castle.h"
#include "game/battle/Manager.h"

namespace game {

void RegisterBattleTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<UnitsRegistry>("UnitsRegistry");
  r.Register<Castle>("Castle");
  r.Register<Manager>("Manager");
}

}  // namespace game
