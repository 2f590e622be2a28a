// The component types of this folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/vehicles/AdditionalTurret.h"
#include "game/vehicles/AnimatedVehicle.h"
#include "game/vehicles/TankCharacter.h"
#include "game/vehicles/TankCharacterAnimated.h"
#include "game/vehicles/TankCharacterHumvee.h"
#include "game/vehicles/TankCharacterMissiles.h"
#include "game/vehicles/TankCharacterMissilesAnimated.h"
#include "game/vehicles/TankCharacterMultipleFirePos.h"
#include "game/vehicles/TankCharacterNoTurret.h"
#include "game/vehicles/TankMissileContainer.h"
#include "game/vehicles/TankRotatingWheels.h"
#include "game/vehicles/TurretCharacter.h"
#include "game/vehicles/TurretGattlingRotate.h"
#include "game/vehicles/VehicleCore.h"

namespace game {

// Enters this folder's component types in the global type registry, each under a string equal to
// its class name and, for the vehicle kinds, with its direct base as second template argument.
// Bases come before the types that name them, so a new kind belongs below its base.
void RegisterVehiclesTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<VehicleCore, BaseCharacter>("VehicleCore");
  r.Register<TankCharacter, VehicleCore>("TankCharacter");
  // Stands ahead of TankCharacterAnimated and TankCharacterMissilesAnimated, which both name it as
  // their base.
  r.Register<AnimatedVehicle, VehicleCore>("AnimatedVehicle");
  r.Register<TankCharacterAnimated, AnimatedVehicle>("TankCharacterAnimated");
  r.Register<TankCharacterHumvee, VehicleCore>("TankCharacterHumvee");
  r.Register<TankCharacterMissiles, VehicleCore>("TankCharacterMissiles");
  r.Register<TankCharacterMissilesAnimated, AnimatedVehicle>("TankCharacterMissilesAnimated");
  r.Register<TankCharacterMultipleFirePos, VehicleCore>("TankCharacterMultipleFirePos");
  r.Register<TankCharacterNoTurret, VehicleCore>("TankCharacterNoTurret");
  r.Register<TurretCharacter, VehicleCore>("TurretCharacter");
  // From here on the types are helper parts rather than vehicle kinds, so they are registered
  // without a base argument.
  r.Register<TankRotatingWheels>("TankRotatingWheels");
  r.Register<AdditionalTurret>("AdditionalTurret");
  r.Register<TankMissileContainer>("TankMissileContainer");
  r.Register<TurretGattlingRotate>("TurretGattlingRotate");
}

}  // namespace game
