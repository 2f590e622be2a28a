// The unit base: damage and healing, side queries and the target searches.
#include "game/units/BaseCharacter.h"

#include <algorithm>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/battle/UnitGrid.h"

namespace game {

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A unit this close to its target is in close combat and keeps it.
constexpr float kKeepTargetDistance = 2.f;
// The vehicle search splits opponents into a near and a far band at this distance.
constexpr float kTankBand = 15.f;
}  // namespace

void BaseCharacter::Start() {
  startLives = lives;
  OnStart();
}

void BaseCharacter::Update() { OnUpdate(); }
void BaseCharacter::OnEnable() { OnEnableBaseCharacter(); }
void BaseCharacter::OnDisable() { OnDisableBaseCharacter(); }

void BaseCharacter::Damage(float amount) {
  lives -= amount;
  OnRecieveDamage();
}

void BaseCharacter::GrenadeDamage(float amount) {
  lives -= amount;
  if (lives < 1) _grenadeDeath = true;
  OnRecieveDamage();
}

void BaseCharacter::RestoreHealth() {
  const float r = engine::Random::Range(lives, startLives);
  lives = std::min(startLives, lives + (r + 10.f));
}

const UnitObjectList& BaseCharacter::OpposingList() const {
  return _isEnemy ? GameModel::deployedUnits : GameModel::enemyTroopObjects;
}

float BaseCharacter::DistanceTo(const engine::Transform& other) const {
  return engine::math::Distance(transform().position(), other.position());
}

void BaseCharacter::NearestOpponentPass(const UnitObjectList& list) {
  if (UnitGrid::linearScan) {
    NearestOpponentScan(list);
    return;
  }
  // The walk over the list (NearestOpponentScan) hands every nearer entry to SetNewOpponent in
  // turn and keeps the last; the kinds' overrides only store the target, so the end state is that
  // of one call with the last. The walk stops taking entries once its target is within 2, so that
  // last is the earliest entry within 2, else the nearest (of equals, the earliest).
  if (engine::Transform* cur = currentTarget.Get(); cur && DistanceTo(*cur) <= kKeepTargetDistance) return;
  const UnitGrid::Hit hit =
      UnitGrid::Of(world()).FirstWithinElseNearest(list, transform().position(), kKeepTargetDistance);
  if (!hit.object) return;
  currentTarget = &hit.object->transform();
  currentTargetDistance = hit.distance;
  SetNewOpponent(&hit.object->transform());
}

void BaseCharacter::NearestOpponentScan(const UnitObjectList& list) {
  float shortest = kInfinity;
  // The list may change under a SetNewOpponent override; walk a snapshot.
  const UnitObjectList snapshot = list;
  for (const auto& entry : snapshot) {
    engine::GameObject* go = entry.Get();
    if (!go) continue;
    const float d = DistanceTo(go->transform());
    if (!(d < shortest)) continue;
    shortest = d;
    if (engine::Transform* cur = currentTarget.Get(); cur && DistanceTo(*cur) <= kKeepTargetDistance) continue;
    currentTarget = &go->transform();
    currentTargetDistance = d;
    SetNewOpponent(&go->transform());
  }
}

void BaseCharacter::findCurrentOpponent() {
  enemies = &OpposingList();
  NearestOpponentPass(*enemies);
}

void BaseCharacter::findCurrentOpponentTank() {
  enemies = &OpposingList();
  if (UnitGrid::linearScan) {
    TankBandsScan(*enemies);
    return;
  }
  // As in the walk, SetNewOpponent ends with the nearest beyond the band; each band keeps its old
  // target when it finds nobody.
  UnitGrid& grid = UnitGrid::Of(world());
  const engine::Vector3 here = transform().position();
  if (const UnitGrid::Hit far = grid.Nearest(*enemies, here, kTankBand); far.object) {
    currentTargetTankFar = &far.object->transform();
    SetNewOpponent(&far.object->transform());
  }
  if (const UnitGrid::Hit near = grid.Nearest(*enemies, here, -kInfinity, kTankBand); near.object)
    currentTargetTankNear = &near.object->transform();
}

void BaseCharacter::TankBandsScan(const UnitObjectList& list) {
  float farShortest = kInfinity;
  float nearShortest = kInfinity;
  const UnitObjectList snapshot = list;
  for (const auto& entry : snapshot) {
    engine::GameObject* go = entry.Get();
    if (!go) continue;
    const float d = DistanceTo(go->transform());
    if (d < farShortest && d > kTankBand) {
      currentTargetTankFar = &go->transform();
      SetNewOpponent(&go->transform());
      farShortest = d;
    } else if (d < nearShortest && d < kTankBand) {
      currentTargetTankNear = &go->transform();
      nearShortest = d;
    }
  }
}

void BaseCharacter::FriendFirstPass(const UnitObjectList& friends, bool wantVehicles) {
  float shortest = kInfinity;
  const UnitObjectList snapshot = friends;
  for (const auto& entry : snapshot) {
    engine::GameObject* go = entry.Get();
    if (!go || go == &gameObject()) continue;
    auto* unit = go->GetComponent<BaseCharacter>();
    if (!unit || !(unit->lives < unit->startLives) || unit->IsTank != wantVehicles) continue;
    const float d = DistanceTo(go->transform());
    if (!(d < shortest)) continue;
    shortest = d;
    currentTarget = &go->transform();
    currentTargetDistance = d;
    SetNewOpponent(&go->transform());
  }
}

void BaseCharacter::findCurrentOpponentMedic() {
  enemies = &OpposingList();
  FriendFirstPass(_isEnemy ? GameModel::enemyTroopObjects : GameModel::deployedUnits, false);
  if (currentTarget) return;
  NearestOpponentPass(*enemies);
}

void BaseCharacter::findCurrentOpponentEngie() {
  enemies = &OpposingList();
  FriendFirstPass(_isEnemy ? GameModel::enemyTroopObjects : GameModel::vehicles, true);
  if (currentTarget) return;
  NearestOpponentPass(*enemies);
}

void BaseCharacter::Reflect(engine::Reflector<BaseCharacter>& r) {
  r.Field("UnitType", &BaseCharacter::UnitType)
      .Field("lives", &BaseCharacter::lives)
      .Field("_grenadeDeath", &BaseCharacter::_grenadeDeath)
      .Field("IsAttacking", &BaseCharacter::IsAttacking)
      .Field("agent", &BaseCharacter::agent)
      .Field("health", &BaseCharacter::health)
      .Field("healthbar", &BaseCharacter::healthbar)
      .Field("selectedObject", &BaseCharacter::selectedObject)
      .Field("_isEnemy", &BaseCharacter::_isEnemy)
      .Field("_isAlly", &BaseCharacter::_isAlly)
      .Field("IsTank", &BaseCharacter::IsTank)
      .Field("IsRepair", &BaseCharacter::IsRepair)
      .Field("TankSize", &BaseCharacter::TankSize);
  r.Live("startLives", &BaseCharacter::startLives)
      .Live("currentTarget", &BaseCharacter::currentTarget)
      .Live("currentTargetTankNear", &BaseCharacter::currentTargetTankNear)
      .Live("currentTargetTankFar", &BaseCharacter::currentTargetTankFar)
      .Live("currentTargetDistance", &BaseCharacter::currentTargetDistance)
      .Live("currentCoverDistance", &BaseCharacter::currentCoverDistance);
  r.Method("RecieveCommandAttack", &BaseCharacter::RecieveCommandAttack)
      .Method("StartIdleAnimationAction", &BaseCharacter::StartIdleAnimationAction)
      .Method("Damage", &BaseCharacter::Damage)
      .Method("GrenadeDamage", &BaseCharacter::GrenadeDamage)
      .Method("RestoreHealth", &BaseCharacter::RestoreHealth)
      .Method("SetIsEnemy", &BaseCharacter::SetIsEnemy)
      .Method("SetIsAlly", &BaseCharacter::SetIsAlly);
}

}  // namespace game
