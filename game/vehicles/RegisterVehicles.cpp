// The component types of this folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/vehicles/TankCharacter.h"
#include "game/vehicles/TankRotatingWheels.h"
#include "game/vehicles/VehicleCore.h"

namespace game {

void RegisterVehiclesTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<VehicleCore, BaseCharacter>("VehicleCore");
  r.Register<TankCharacter, VehicleCore>("TankCharacter");
  r.Register<TankRotatingWheels>("TankRotatingWheels");
}

}  // namespace game
