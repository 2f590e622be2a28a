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
  engine::Ref<TankAllScrollingUVs> _scrollingUVsAll;
  engine::Ref<TankRotatingWheels> _rotatingWheels;
  std::vector<engine::AssetRef<engine::Template>> _destroyedStates;  ///< wrecks
  std::string _explosionGrenadePath = kShellBurst;

  static void Reflect(engine::Reflector<TankCharacter>& r);

 protected:
  void SetTreadScrolling(bool on) override;
  void SetWheelsSpinning(bool on) override;
  void FireAt(engine::Transform& target) override;
  bool LeaveRemains() override;
};

}  // namespace game
