// The engineer's start-up, running decision, work, way home and idle state.
#include "game/units/CharacterEngie.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "game/presentation/GameSounds.h"

namespace game {

namespace {
// An unit that has not moved this far from its stored position is stuck.
constexpr float kStuckDistance = 0.2f;
// The way home ends this near to the start position.
constexpr float kHomeDistance = 20;
// The idle unit runs at opponents nearer than this.
constexpr float kIdleReactDistance = 15;
}  // namespace

void CharacterEngie::OnStart() {
  if (!ValidateTemplate()) return;
  StartUpCore();
  runSpeed = agent ? agent->speed : 0.f;
  Invoke("StoreStartPosition", 0.3f);
  if (_isEnemy || _isArmy) {
    Invoke("CheckStartPosition", 2.f);
    Invoke("StoreStartPosition", 2.1f);
    Invoke("CheckStartPosition", 6.f);
  }
}

void CharacterEngie::CheckStartPosition() {
  // Only a unit on its way somewhere can be stuck: not one still waiting for its first order,
  // nor one already at work or idling where it stood.
  const bool onItsWay = currentAction == &SoldierCore::ActionRunningToOpponent ||
                        currentAction == &SoldierCore::ActionRunningToCover;
  if (dead_ || !sent_ || !onItsWay) return;
  if (engine::math::Distance(transform().position(), startPosition) < kStuckDistance) {
    engine::Debug::Log("CheckStartPos Death");
    Death();
  }
}

void CharacterEngie::RecieveCommandAttack() {
  if (dead_ || inert_) return;
  sent_ = true;
  // As a soldier does: an agent that is not on the mesh yet is given another chance shortly.
  if (AgentOnMesh()) StartRunToOpponent();
  else Invoke("RecieveCommandAttack", 0.33f);
}

void CharacterEngie::StopAndIdle() {
  SetIsAttacking(false);
  PlayAnimation(IDLE);
  StopAgent();
  currentAction = static_cast<Action>(&CharacterEngie::ActionIdle);
}

void CharacterEngie::StartRunToOpponent() {
  EnterRunning();
}

void CharacterEngie::StopAgentForAttack() {
  StopAgent();
  if (engine::NavMeshAgent* a = agent.Get()) a->speed = 0;
}

void CharacterEngie::StartRunningAnimationAction() {
  // The upkeep is left as it is, so every decision comes back here.
  if (_animation) PlayAnimation(RUNNING);
  IsAttacking = false;
  if (engine::ParticleSystem* dust = dustParticles.Get(); dust && !dust->isPlaying()) dust->Play();
}

void CharacterEngie::StartIdleAnimationAction() {
  SetParticlesEmission(false);
  animationAction = &SoldierCore::IdleAnimationAction;
  if (!animators.empty()) SetIsAttacking(false);
  PlayAnimation(IDLE);
  if (engine::ParticleSystem* dust = dustParticles.Get(); dust && dust->isPlaying()) dust->Stop();
  IsAttacking = false;
}

void CharacterEngie::ActionRunningToOpponent() {
  _debugText = "ActionRunningToOpponent" + std::to_string(actionTimer);
  UpdateModelHeight();
  TurnHealthBar();
  const float dt = engine::Time::deltaTime();
  attackCooldownTimer += dt;
  actionTimer += dt;
  if (!(actionTimer > ActionInterval)) return;

  UpdateCanSeeOpponent();
  if (!AgentOnMesh()) {
    Death();
    return;
  }
  FindWork();
  actionTimer = 0;

  engine::Transform* target = currentTarget.Get();
  if (_archer && target) {
    float d = DistanceTo(*target);
    const auto* unit = target->gameObject().GetComponent<BaseCharacter>();
    if (unit && unit->IsTank) d -= unit->TankSize;
    if (unit && OnOtherSide(*unit) && RetreatsFromOpponents()) {
      StartRunToCover();
      return;
    }
    if (d < minAttackDistance) {
      StartAttack();
      return;
    }
  } else {
    if (!target) {
      if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(startPosition);
      StartRunningAnimationAction();
      return;
    }
    if (DistanceTo(*target) < minAttackDistance) {
      StartAttack();
      return;
    }
  }
  StartRunningAnimationAction();
  if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(target->position());
  StartRunToOpponent();
}

void CharacterEngie::ActionAttacking() {
  const float dt = engine::Time::deltaTime();
  actionTimer += dt;
  _debugText = "ActionAttacking";
  if (actionTimer > ActionInterval) {
    engine::Transform* target = currentTarget.Get();
    if (!target) {
      StartRunToOpponent();
      return;
    }
    const auto* unit = target->gameObject().GetComponent<BaseCharacter>();
    if (!unit) {
      StartRunToCover();
      actionTimer = 0;
      return;
    }
    if (DistanceTo(*target) > minAttackDistance || (!OnOtherSide(*unit) && WorkDone(*unit))) {
      StartRunToOpponent();
      return;
    }
    actionTimer = 0;
  }
  engine::Transform* target = currentTarget.Get();
  if (!target) {
    StartRunToOpponent();
    actionTimer = 0;
    return;
  }
  TurnToTarget();
  if (auto* unit = target->gameObject().GetComponent<BaseCharacter>()) {
    // Work on a friend stops at the end of the work, so a finished unit topped up in later
    // bursts never grows past it.
    if (OnOtherSide(*unit)) unit->lives -= dt;
    else if (!WorkDone(*unit)) unit->lives += kRepairPerSecond * dt;
  }
  AttackAnimationUpkeep();
}

void CharacterEngie::StartRunToCover() {
  if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(startPosition);
  currentAction = &SoldierCore::ActionRunningToCover;
}

void CharacterEngie::ActionRunningToCover() {
  _debugText = "ActionRunningToCover";
  UpdateModelHeight();
  actionTimer += engine::Time::deltaTime();
  if (!(actionTimer > ActionInterval)) return;
  if (engine::math::Distance(transform().position(), startPosition) < kHomeDistance) StopAndIdle();
  else StartRunToOpponent();
}

void CharacterEngie::ActionIdle() {
  actionTimer += engine::Time::deltaTime();
  if (!(actionTimer > kIdleSearchDelay)) return;
  FindWork();
  engine::Transform* target = currentTarget.Get();
  if (!target) return;
  if (const auto* unit = target->gameObject().GetComponent<BaseCharacter>()) {
    const bool opponentNear = DistanceTo(*target) < kIdleReactDistance && OnOtherSide(*unit);
    if (opponentNear || (!OnOtherSide(*unit) && IdleWakesFor(*unit))) {
      StartRunToOpponent();
      return;
    }
  }
  TurnToTarget();
}

void CharacterEngie::BeforeDeathBookkeeping() {
  if (GameSounds* s = GameSounds::Instance.Get()) s->PlaySplatSounds(transform().position());
}

void CharacterEngie::Reflect(engine::Reflector<CharacterEngie>& r) {
  engine::StepNames<SoldierCore>::Name("CharacterEngie.ActionIdle", static_cast<Action>(&CharacterEngie::ActionIdle));
  r.Live("sent_", &CharacterEngie::sent_);
  r.Method("RecieveCommandAttack", &CharacterEngie::RecieveCommandAttack)
      .Method("CheckStartPosition", &CharacterEngie::CheckStartPosition);
}

}  // namespace game
