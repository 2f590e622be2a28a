// The tank: the reference vehicle kind. It fires a shell burst at its far target, crushes enemy
// units when it is on the player's side, dies quietly when it cannot reach the mesh, and leaves
// a damaged hulk that fights on or a wreck.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "game/presentation/TankAllScrollingUVs.h"
#include "game/vehicles/TankRotatingWheels.h"
#include "game/vehicles/VehicleCore.h"

namespace game {

class TankCharacter : public VehicleCore {
 public:
  /// Seconds off the mesh, counted at drive starts, after which the tank is given up.
  static constexpr float kOffMeshLimit = 0.2f;

  engine::Ref<TankAllScrollingUVs> _scrollingUVsAll;
  engine::Ref<TankRotatingWheels> _rotatingWheels;
  std::vector<engine::AssetRef<engine::Template>> _damagedStates;   ///< hulks that may replace it
  std::vector<engine::AssetRef<engine::Template>> _destroyedStates;  ///< wrecks
  std::string _explosionGrenadePath = "Game/GrenadeExplosive2";
  float offNavMeshTime = 0;

  static void Reflect(engine::Reflector<TankCharacter>& r);

 protected:
  void OnOffMeshAtDriveStart() override;
  void SetTreadScrolling(bool on) override;
  void SetWheelsSpinning(bool on) override;
  void FireAt(engine::Transform& target) override;
  void CrushLosses(const BaseCharacter& other, float& otherLoss, float& ownLoss) const override;
  void LeaveRemains() override;
};

}  // namespace game
