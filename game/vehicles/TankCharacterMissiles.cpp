// The plain missile carrier's differences from the tank.
#include "game/vehicles/TankCharacterMissiles.h"

namespace game {

// Sets the plain carrier's rules and fires its launch tubes instead of a shell burst. Fire passes
// the tube list and missileIndex to the shared launch function, which also takes the carrier
// itself and its far target. The rules are built once for all carriers.
const VehicleRules& TankCharacterMissiles::Rules() const {
  static const VehicleRules rules = [] {
    VehicleRules r;
    r.startLogLine = nullptr;
    r.hidesMuzzleAtStart = false;
    r.picksRunOffsets = false;
    r.offMeshStart = OffMeshStart::QuietDeathSoon;
    r.hasIgnoreFlag = false;
    r.addsRunOffset = false;
    r.steersOntoNearTarget = false;
    r.haltsForCloseTarget = false;
    r.crushOwnLoss = 3;
    r.deathNeedsPermission = true;
    return r;
  }();
  return rules;
}

void TankCharacterMissiles::SetTreadScrolling(bool on) {
  if (TankAllScrollingUVs* uvs = _scrollingUVsAll.Get()) uvs->SetUVsActive(on);
}

void TankCharacterMissiles::Fire() {
  // This override does not call the base Fire, so it has to restart the cooldown and draw the next
  // duration itself: a draw of 0.4 gives 1.4.
  attackCooldownTimer = 0;
  shootingDuration = DrawShootingDuration();
  LaunchFromNextTube(_missileContainers, missileIndex, &gameObject(), AimTarget());
}

bool TankCharacterMissiles::LeaveRemains() {
  LeaveHulkOrDestroyedTemplate(false);
  return true;
}

void TankCharacterMissiles::Reflect(engine::Reflector<TankCharacterMissiles>& r) {
  r.Field("_scrollingUVsAll", &TankCharacterMissiles::_scrollingUVsAll)
      .Field("_missileContainers", &TankCharacterMissiles::_missileContainers)
      .Field("missileIndex", &TankCharacterMissiles::missileIndex);
}

}  // namespace game
