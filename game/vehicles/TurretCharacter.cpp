// The turret: the tank's decision with the driving taken out.
#include "game/vehicles/TurretCharacter.h"

namespace game {

namespace {
// Turns the vehicle core into a fixed gun by switching off the driving rules and replacing the
// decision step. Decide either starts a shot or sets the wait until the next look; FireAt and
// OnShootingEnded switch the barrel spinner around each shot. HoldPlace puts the gun back on its
// stored position, which a timed call fills in shortly after the start.
constexpr float kNearRethink = 16;
}  // namespace

const VehicleRules& TurretCharacter::Rules() const {
  static const VehicleRules rules = [] {
    VehicleRules r;
    r.startLogLine = nullptr;
    r.joinsVehicles = false;
    r.hidesMuzzleAtStart = false;
    r.picksRunOffsets = false;
    r.attacksIfBattleStarted = false;  // it waits for its side's next attack order
    // Without driving, the core leaves the agent alone and an attack order enters the deciding
    // state directly.
    r.drives = false;
    r.hasIgnoreFlag = false;
    r.haltsForCloseTarget = false;
    r.crush = CrushRule::Spikes;
    return r;
  }();
  return rules;
}

void TurretCharacter::OnKindStart() {
  SetSpinning(false);
  if (ScrollingUVs* uvs = _scrollingUVs.Get()) uvs->SetEnabled(false);
  if (TankRotatingWheels* wheels = _tankRotatingWheels.Get()) wheels->SetEnabled(false);
  // Other turrets get neither call: their position is not stored and their heading is left as
  // placed.
  if (IsEnemy() || IsAlly()) {
    Invoke("StoreStartPosition", 0.3f);
    Invoke("CheckPlacement", engine::Random::Range(0.f, 1.f));
  }
}

void TurretCharacter::StoreStartPosition() { startPosition = transform().position(); }

void TurretCharacter::CheckPlacement() {
  transform().SetEulerAngles(engine::Vector3(0, -90, 0));
  // The limit itself is allowed: a turret at x = -400 stays, one at -399 is removed.
  if (transform().position().x > kPlacementLimitX) DeathQuiet();
}

void TurretCharacter::Decide() {
  CheckLineOfSight();
  SearchTargets();
  const bool blocked = AreAlliesInFront();
  // ActionShooting counts on this same timer, so it must be zero before a shot starts.
  actionTimer = 0;
  engine::Transform* target = AimTarget();
  distanceToTarget = target ? DistanceTo(*target) : kNoTargetDistance;
  if (target && distanceToTarget > kMinRange && distanceToTarget < AttackRadius &&
      attackCooldownTimer > shotInterval && hasLineOfSight) {
    StartActionShooting();
    attackCooldownTimer = 0;
    return;
  }
  if (!target) return;
  // A blocked or close situation draws a new interval and waits it out from zero; otherwise the
  // timer starts at kDecisionInterval and counts on from there.
  if (blocked || distanceToTarget < kNearRethink || EnemiesInFront())
    actionInterval = engine::Random::Range(AIRefreshMin, AIRefreshMax);
  else
    actionTimer = kDecisionInterval;
  PinToGround();
}

void TurretCharacter::FireAt(engine::Transform& target) {
  BurstAt(kElectricBurst, target);
  SetSpinning(true);
}

void TurretCharacter::OnShootingEnded() {
  // Switching the spinner off lets the next shot's enabling run OnEnable and restore the full
  // spin.
  SetSpinning(false);
  VehicleCore::OnShootingEnded();
}

void TurretCharacter::SetSpinning(bool on) {
  if (TurretGattlingRotate* spinner = _rotateTransformLocal.Get()) spinner->SetEnabled(on);
}

void TurretCharacter::HoldPlace() {
  if (startPosition != engine::Vector3(0)) transform().SetPosition(startPosition);
}

bool TurretCharacter::LeaveRemains() {
  LeaveWreck(DestroyedTemplate, kLargeExplosion, true);
  return true;
}

void TurretCharacter::Reflect(engine::Reflector<TurretCharacter>& r) {
  r.Live("startPosition", &TurretCharacter::startPosition);
  r.Field("_rotateTransformLocal", &TurretCharacter::_rotateTransformLocal)
      .Field("_scrollingUVs", &TurretCharacter::_scrollingUVs)
      .Field("_tankRotatingWheels", &TurretCharacter::_tankRotatingWheels);
  r.Method("StoreStartPosition", &TurretCharacter::StoreStartPosition)
      .Method("CheckPlacement", &TurretCharacter::CheckPlacement);
}

}  // namespace game
