// The animated tank's differences from the tank.
#include "game/vehicles/TankCharacterAnimated.h"

namespace game {

// Describes the animated tank as a set of changes to the default rules, plus hooks for its treads,
// wheels and remains. The rules are built on the first call and then shared by all instances, so
// they must not depend on the state of a single tank.
const VehicleRules& TankCharacterAnimated::Rules() const {
  static const VehicleRules rules = [] {
    VehicleRules r;
    r.startLogLine = nullptr;
    r.agentDelay = 0.01f;
    r.offMeshStart = OffMeshStart::CountThenDeath;
    r.addsRunOffset = false;
    r.haltsForCloseTarget = false;
    r.crushOwnLoss = 10;
    r.crushOwnVeryFewFactor = 0.25f;
    return r;
  }();
  return rules;
}

void TankCharacterAnimated::SetTreadScrolling(bool on) {
  if (TankAllScrollingUVs* uvs = _scrollingUVsAll.Get()) uvs->SetUVsActive(on);
}

void TankCharacterAnimated::SetWheelsSpinning(bool on) {
  if (TankRotatingWheels* wheels = _rotatingWheels.Get()) wheels->SetEnabled(on);
}

bool TankCharacterAnimated::LeaveRemains() {
  // True makes the hulk start out attacking; the missile carriers pass false here.
  LeaveHulkOrDestroyedTemplate(true);
  return true;
}

void TankCharacterAnimated::Reflect(engine::Reflector<TankCharacterAnimated>& r) {
  r.Field("_scrollingUVsAll", &TankCharacterAnimated::_scrollingUVsAll)
      .Field("_rotatingWheels", &TankCharacterAnimated::_rotatingWheels)
      .Field("_explosionGrenadePath", &TankCharacterAnimated::_explosionGrenadePath);
}

}  // namespace game
