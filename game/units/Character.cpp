// The infantry soldier's start-up, running decision, attacking state and retreat.
#include "game/units/Character.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/UnitGrid.h"

namespace game {

namespace {
// A ranged soldier whose target comes nearer than this falls back.
constexpr float kCloseRange = 15.f;
// Far targets are approached along the road at z = 20 by soldiers still near the front line.
constexpr float kFarTarget = 70.f;
constexpr float kFrontLineZ = 8.f;
constexpr float kRoadZ = 20.f;
// How far back a retreating player soldier runs, along -x.
constexpr float kRetreatStep = 30.f;
constexpr float kRetreatSeconds = 2.888f;
// A unit keeps the cover it holds while it is this near it.
constexpr float kKeepCoverDistance = 2.f;
}  // namespace

void Character::OnStart() {
  if (!ValidateTemplate()) return;
  _debugText = "OnStart";
  agent = GetComponent<engine::NavMeshAgent>();
  runSpeed = agent ? agent->speed : 0.f;
  if (engine::Animation* anim = _animation.Get()) anim->Play(IDLE);
  StartUpCore();
  retreatLives = static_cast<int>(lives * 0.3f);
  Invoke("StoreStartPosition", 0.3f);
  if (GameModel::battleStarted) RecieveCommandAttack();
  else StopAndIdle();
  Invoke("EnableAgent", 0.1f);
  if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
  const int interval = engine::Random::RangeExclusive(5, 15);
  InvokeRepeating("PickRunOffset", 0, static_cast<float>(interval));
}

void Character::EnableAgent() {
  if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);
}

void Character::PickRunOffset() {
  runOffset = engine::Vector3(0);
  if (engine::Random::Value() > 0.5f) {
    const int x = engine::Random::RangeExclusive(-30, 30);
    const int z = engine::Random::RangeExclusive(-200, 200);
    runOffset = engine::Vector3(static_cast<float>(x), 0, static_cast<float>(z));
  }
}

void Character::RecieveCommandAttack() {
  if (dead_ || inert_) return;
  if (AgentOnMesh()) StartRunToOpponent();
  else Invoke("RecieveCommandAttack", 0.33f);
}

void Character::StopAndIdle() {
  SetIsAttacking(false);
  PlayAnimation(IDLE);
  if (AgentOnMesh()) StopAgent();
}

void Character::SetIsEnemy() {
  _isEnemy = true;
  attackCastleTag = "Player Castle";
}

void Character::StartRunToOpponent() {
  _debugText = "StartRunToOpponent";
  EnterRunning();
}

void Character::ActionRunningToOpponent() {
  _debugText = "ActionRunningToOpponent";
  UpdateModelHeight();
  TurnHealthBar();

  const float dt = engine::Time::deltaTime();
  attackCooldownTimer += dt;
  actionTimer += dt;
  if (!(actionTimer > ActionInterval || forceDecision)) return;
  forceDecision = false;

  if (AmmoCurrent <= 0 && _archer && _needsReload) {
    StartReloading();
    return;
  }
  UpdateCanSeeOpponent();
  if (!AgentOnMesh()) {
    Death();
    return;
  }
  findCurrentOpponent();
  FindNearestCover();
  actionTimer = 0;

  engine::Transform* target = currentTarget.Get();
  float d = 0;
  if (_archer && target) {
    d = DistanceTo(*target);
    if (const auto* unit = target->gameObject().GetComponent<BaseCharacter>(); unit && unit->IsTank) d -= unit->TankSize;
    if (d < minAttackDistance && attackCooldownTimer > _attackCooldownMax) {
      if (AmmoCurrent <= 0 && _needsReload) StartReloading();
      else StartAttack();
      attackCooldownTimer = 0;
      return;
    }
  } else {
    if (!target) {
      StopAndIdle();
      return;
    }
    d = DistanceTo(*target);
    if (d < minAttackDistance) {
      StartAttack();
      return;
    }
  }

  if (animationAction != &SoldierCore::RunningAnimationAction) StartRunningAnimationAction();
  engine::Vector3 destination = target->position();
  if (d > kFarTarget && transform().position().z < kFrontLineZ) destination.z = kRoadZ;
  agent->SetDestination(destination + runOffset);
}

void Character::FindNearestCover() {
  // The walk over the list (FindNearestCoverScan) keeps the current cover while it is within
  // kKeepCoverDistance of the unit; failing that it ends on the earliest cover that near, or
  // failing that on the nearest, the earliest of equals: the grid answers just that.
  if (UnitGrid::linearScan) {
    FindNearestCoverScan();
    return;
  }
  // Holding a cover that near, the walk changes nothing, with or without covers to walk.
  if (CrouchCover* cur = _currentCrouchCover.Get(); cur && DistanceTo(cur->transform()) <= kKeepCoverDistance) return;
  const auto& list = GameModel::coverObjects;
  const UnitGrid::Hit hit =
      UnitGrid::Of(world()).FirstWithinElseNearest(list, transform().position(), kKeepCoverDistance);
  if (!hit.object) return;
  CrouchCover* cover = hit.object->GetComponent<CrouchCover>();
  if (!cover || GameModel::covers.size() != list.size()) {
    FindNearestCoverScan();  // a cover taken off its object, or lists out of step: walk them
    return;
  }
  _currentCrouchCover = cover;
  currentCoverDistance = hit.distance;
}

void Character::FindNearestCoverScan() {
  float shortest = std::numeric_limits<float>::infinity();
  const engine::Vector3 here = transform().position();
  // Nothing in the loop touches the cover list.
  for (const auto& entry : GameModel::covers) {
    CrouchCover* cover = entry.Get();
    if (!cover) continue;
    const float d = engine::math::Distance(here, cover->position());
    if (!(d < shortest)) continue;
    shortest = d;
    if (CrouchCover* cur = _currentCrouchCover.Get(); cur && DistanceTo(cur->transform()) <= kKeepCoverDistance)
      continue;
    _currentCrouchCover = cover;
    currentCoverDistance = d;
  }
}

void Character::ActionAttacking() {
  actionTimer += engine::Time::deltaTime();
  _debugText = "ActionAttacking";
  if (actionTimer > ActionInterval) {
    engine::Transform* target = currentTarget.Get();
    if (!target) {
      StartRunToOpponent();
      return;
    }
    const float d = DistanceTo(*target);
    if ((d < kCloseRange && _archer) || (lives < retreatLives && engine::Random::Value() > 0.8f)) {
      StartRunToCover();
      return;
    }
    if (d > minAttackDistance) {
      StartRunToOpponent();
      return;
    }
    actionTimer = 0;
  }
  if (!currentTarget) {
    StartRunToOpponent();
    actionTimer = 0;
    return;
  }
  TurnToTarget();
  DealAttackDamage();
  AttackAnimationUpkeep();
}

void Character::StartRunToCover() {
  if (RangedAttackBase* a = _archer.Get()) {
    a->ForceStopShooting();
    SetParticlesEmission(false);
  }
  engine::Vector3 destination = startPosition;
  if (!_isEnemy) {
    const float x = transform().position().x - kRetreatStep;
    destination = engine::Vector3(x, startPosition.y, startPosition.z);
    startPosition.x = x;
  }
  if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(destination);
  currentAction = &SoldierCore::ActionRunningToCover;
  PlayAnimation(RUNNING);
  if (engine::Animation* anim = _animation.Get()) anim->Play(RUNNING);
  if (engine::NavMeshAgent* a = agent.Get()) a->speed = 2.f * runSpeed;
  forceDecision = true;
  ResumeAgent();
  // Nothing enables it again: a soldier that fell back fights on without its weapon controller.
  if (RangedAttackBase* a = _archer.Get()) a->SetEnabled(false);
}

void Character::ActionRunningToCover() {
  _debugText = "ActionRunningToCover";
  UpdateModelHeight();
  actionTimer += engine::Time::deltaTime();
  if (actionTimer > kRetreatSeconds) StartAttack();
}

void Character::Reflect(engine::Reflector<Character>& r) {
  r.Live("retreatLives", &Character::retreatLives)
      .Live("runOffset", &Character::runOffset)
      .Live("forceDecision", &Character::forceDecision);
  r.Method("RecieveCommandAttack", &Character::RecieveCommandAttack)
      .Method("PickRunOffset", &Character::PickRunOffset)
      .Method("EnableAgent", &Character::EnableAgent)
      .Method("SetIsEnemy", &Character::SetIsEnemy);
}

}  // namespace game
