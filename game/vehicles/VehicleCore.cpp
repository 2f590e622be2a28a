// The vehicle core: start-up, driving decision, shooting, crushing, smoke and death.
#include "game/vehicles/VehicleCore.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/battle/RemoveNearbyFormationButtons.h"
#include "game/battle/ResourceSpawner.h"
#include "game/presentation/GameSounds.h"

namespace game {

namespace {
constexpr float kDeathExplosionHeight = 4;
constexpr float kSightRayLift = 5;
}  // namespace

// ---- Start-up and events --------------------------------------------------------------------

void VehicleCore::OnStart() {
  IsTank = true;
  if (!agent) agent = GetComponent<engine::NavMeshAgent>();
  InvokeRepeating("PickRunOffset", 0, static_cast<float>(engine::Random::Range(5, 14)));
  if (engine::ParticleSystem* fx = FiringParticles.Get()) fx->gameObject().SetActive(false);
  SetTreadsActive(false);
  GameModel::vehicles.emplace_back(&gameObject());
  gameObject().AddComponent<RemoveNearbyFormationButtons>();
  if (const char* line = StartLogLine(); line && *line) engine::Debug::Log(line);
  SetTreadScrolling(false);
  if (engine::NavMeshAgent* a = agent.Get()) runSpeed = a->speed;
  groundHeight = transform().position().y;
  if (engine::ParticleSystem* smoke = DamageParticles.Get()) smoke->gameObject().SetActive(false);
  SubscribeEvents();
  if (GameModel::battleStarted) RecieveCommandAttack();
  else StartActionIdle();
  Invoke("EnableAgent", kAgentDelay);
  if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
}

void VehicleCore::SubscribeEvents() {
  using engine::EventHandler;
  subscribedAsEnemy_ = IsEnemy();
  subscribed_ = true;
  if (subscribedAsEnemy_) {
    GameModel::AddEnemyAttackListener(EventHandler::Of(this, &VehicleCore::RecieveCommandAttack));
    GameModel::AddEnemyDefendListener(EventHandler::Of(this, &VehicleCore::OnDefendOrder));
    GameModel::AddBattleLostListener(EventHandler::Of(this, &VehicleCore::OnStopOrder));
  } else {
    GameModel::AddPlayerAttackListener(EventHandler::Of(this, &VehicleCore::RecieveCommandAttack));
    GameModel::AddPlayerDefendListener(EventHandler::Of(this, &VehicleCore::OnDefendOrder));
    GameModel::AddPlayerHaltListener(EventHandler::Of(this, &VehicleCore::OnStopOrder));
    GameModel::AddBattleWonListener(EventHandler::Of(this, &VehicleCore::OnBattleOver));
  }
}

void VehicleCore::UnsubscribeEvents() {
  using engine::EventHandler;
  if (!subscribed_) return;
  subscribed_ = false;
  if (subscribedAsEnemy_) {
    GameModel::RemoveEnemyAttackListener(EventHandler::Of(this, &VehicleCore::RecieveCommandAttack));
    GameModel::onEnemyDefend.Remove(EventHandler::Of(this, &VehicleCore::OnDefendOrder));
    GameModel::RemoveBattleLostListener(EventHandler::Of(this, &VehicleCore::OnStopOrder));
  } else {
    GameModel::RemovePlayerAttackListener(EventHandler::Of(this, &VehicleCore::RecieveCommandAttack));
    GameModel::onPlayerDefend.Remove(EventHandler::Of(this, &VehicleCore::OnDefendOrder));
    GameModel::RemovePlayerHaltListener(EventHandler::Of(this, &VehicleCore::OnStopOrder));
    GameModel::RemoveBattleWonListener(EventHandler::Of(this, &VehicleCore::OnBattleOver));
  }
}

void VehicleCore::OnDestroy() {
  // The subscriptions last the vehicle's life and no longer: a destroyed vehicle hears nothing.
  UnsubscribeEvents();
}

void VehicleCore::RecieveCommandAttack() {
  if (dead_) return;
  StartActionMovingToOpponent();
  SetTreadsActive(true);
}

void VehicleCore::EnableAgent() {
  if (dead_) return;
  if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);
  if (GameModel::battleStarted) Invoke("StartActionMovingToOpponent", kAgentDelay);
}

// ---- Per frame ------------------------------------------------------------------------------

void VehicleCore::OnUpdate() {
  if (dead_) return;
  if (currentAction) (this->*currentAction)();
  if (lives < 0 && DeathAllowed()) Death();
  PinToGround();
}

void VehicleCore::PinToGround() {
  engine::Vector3 p = transform().position();
  p.y = groundHeight;
  transform().SetPosition(p);
}

// ---- States ---------------------------------------------------------------------------------

void VehicleCore::StartActionIdle() { currentAction = &VehicleCore::ActionIdle; }

void VehicleCore::StartActionMovingToOpponent() {
  if (dead_) return;
  engine::NavMeshAgent* a = agent.Get();
  if (a && !a->isOnNavMesh()) {
    OnOffMeshAtDriveStart();
    return;
  }
  if (a) {
    a->SetIsStopped(false);
    SetDriveEffects(true);
  }
  currentAction = &VehicleCore::ActionMovingToOpponent;
}

void VehicleCore::SetDriveEffects(bool on) {
  SetTreadScrolling(on);
  SetWheelsSpinning(on);
}

void VehicleCore::ActionMovingToOpponent() {
  const float dt = engine::Time::deltaTime();
  actionTimer += dt;
  attackCooldownTimer += dt;
  if (!(actionTimer > actionInterval)) return;

  CheckLineOfSight();
  engine::NavMeshAgent* a = agent.Get();
  if (!a || !a->isOnNavMesh()) {
    Death();
    return;
  }
  SearchTargets();

  const bool blocked = AreAlliesInFront();
  if (blocked && !ignoreAlliesInFront) {
    a->speed = 0;
    SetDriveEffects(false);
  } else {
    a->speed = runSpeed;
    SetDriveEffects(true);
  }
  actionTimer = 0;

  engine::Transform* far = AimTarget();
  distanceToTarget = far ? DistanceTo(*far) : kNoTargetDistance;
  if (far && distanceToTarget < AttackRadius && attackCooldownTimer > shotInterval) {
    StartActionShooting();
    attackCooldownTimer = 0;
    return;
  }
  if (!far) return;

  engine::Vector3 destination = far->position();
  if (blocked) {
    destination = transform().position();
    destination.z += engine::Random::Value() > 0.5f ? kSideStep : -kSideStep;
    actionInterval = engine::Random::Range(AIRefreshMin, AIRefreshMax);
  }
  actionTimer = kDecisionInterval;
  if (engine::Transform* near = NearTarget()) destination = near->position();
  a->SetDestination(destination + DestinationOffset());
  PinToGround();
}

void VehicleCore::StartActionShooting() {
  currentAction = &VehicleCore::ActionShooting;
  if (engine::ParticleSystem* fx = FiringParticles.Get()) {
    fx->gameObject().SetActive(true);
    fx->Play();
  }
  attackCooldownTimer = 0;
  shootingDuration = DrawShootingDuration();
  if (engine::Transform* far = AimTarget()) FireAt(*far);
  if (HaltsForShot()) {
    if (engine::NavMeshAgent* a = agent.Get()) a->SetIsStopped(true);
    SetDriveEffects(false);
  }
}

bool VehicleCore::HaltsForShot() const {
  return stopsWhenShoots || distanceToTarget < static_cast<float>(static_cast<int>(AttackRadius * 0.5f));
}

void VehicleCore::ActionShooting() {
  actionTimer += engine::Time::deltaTime();
  if (!(actionTimer > shootingDuration)) return;
  if (engine::ParticleSystem* fx = FiringParticles.Get()) fx->gameObject().SetActive(false);
  StartActionMovingToOpponent();
}

// ---- Queries --------------------------------------------------------------------------------

const UnitObjectList& VehicleCore::OwnSide() const {
  return IsEnemy() ? GameModel::enemyTroopObjects : GameModel::deployedUnits;
}

bool VehicleCore::AreAlliesInFront() const {
  const engine::Transform* front = FrontPoint.Get();
  const engine::Vector3 from = front ? front->position() : transform().position();
  for (const auto& entry : OwnSide()) {
    const engine::GameObject* go = entry.Get();
    if (!go || go == &gameObject()) continue;
    if (engine::math::Distance(go->transform().position(), from) < kAllyBlockDistance) return true;
  }
  return false;
}

bool VehicleCore::EnemiesInFront() const {
  const engine::Transform* front = FrontPoint.Get();
  const engine::Vector3 from = front ? front->position() : transform().position();
  for (const auto& entry : OpposingList()) {
    const engine::GameObject* go = entry.Get();
    if (go && engine::math::Distance(go->transform().position(), from) < kEnemyFrontDistance) return true;
  }
  return false;
}

void VehicleCore::CheckLineOfSight() {
  engine::Transform* far = AimTarget();
  if (!far) {
    hasLineOfSight = false;
    return;
  }
  if (DistanceTo(*far) < kSightFreeDistance) {
    hasLineOfSight = true;
    return;
  }
  const engine::Transform* eye = _raycastPoint.Get();
  const engine::Vector3 from = eye ? eye->position() : transform().position();
  engine::RaycastHit hit;
  hasLineOfSight = !engine::Physics::Linecast(from, far->position() + engine::Vector3(0, kSightRayLift, 0), hit);
}

// ---- Timed calls ----------------------------------------------------------------------------

void VehicleCore::PickRunOffset() {
  runOffset = engine::Vector3(0);
  if (!TurretAI) return;
  if (engine::Transform* near = NearTarget()) {
    const auto* unit = near->gameObject().GetComponent<BaseCharacter>();
    if (!unit || !unit->IsTank) return;
  }
  runOffset = engine::Vector3(0, 0, static_cast<float>(engine::Random::Range(-200, 199)));
  if (AreAlliesInFront()) ignoreAlliesInFront = true;
}

void VehicleCore::SetNewOpponent(engine::Transform* target) {
  if (AISmoothLookAT* turret = TurretAI.Get()) turret->target = target;
}

void VehicleCore::SetTreadsActive(bool on) {
  engine::GameObject* a = _tankTreadA.Get();
  engine::GameObject* b = _tankTreadB.Get();
  if (!a || !b) return;
  a->SetActive(on);
  b->SetActive(on);
}

// ---- Damage and crushing --------------------------------------------------------------------

void VehicleCore::OnRecieveDamage() {
  engine::ParticleSystem* smoke = DamageParticles.Get();
  if (!smoke) return;
  const bool show = lives < HealthForDamageParticles;
  if (smoke->gameObject().activeSelf() != show) smoke->gameObject().SetActive(show);
}

bool VehicleCore::Crushes(const BaseCharacter& other) const { return other.IsEnemy() && !IsEnemy(); }

void VehicleCore::OnTriggerEnter(engine::Collider* other) {
  if (dead_ || !other) return;
  auto* unit = other->gameObject().GetComponent<BaseCharacter>();
  if (!unit || unit == this || !Crushes(*unit)) return;
  float otherLoss = 0;
  float ownLoss = 0;
  CrushLosses(*unit, otherLoss, ownLoss);
  // Plain subtractions: each side notices at its own next check.
  unit->lives -= otherLoss;
  lives -= ownLoss;
}

// ---- Death ----------------------------------------------------------------------------------

void VehicleCore::Bookkeeping() {
  engine::RemoveFirst(GameModel::vehicles, engine::Ref<engine::GameObject>(&gameObject()));
  if (IsAlly()) {
    GameModel::UnregisterDeployedUnit(&transform());
  } else if (IsEnemy()) {
    Manager::enemiesKilled += 1;
    GameModel::UnregisterEnemyTroop(&transform());
  } else {
    GameModel::UnregisterPlayerUnit(&transform());
  }
}

void VehicleCore::Death() {
  // Destroy waits for the end of the frame: a second death in the same frame must not count.
  if (dead_) return;
  dead_ = true;
  UnsubscribeEvents();
  CancelInvoke();
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlaySplatSounds(transform().position());
  Bookkeeping();
  LeaveRemains();
  world().Destroy(&gameObject());
}

void VehicleCore::DeathQuiet() {
  if (dead_) return;
  dead_ = true;
  UnsubscribeEvents();
  CancelInvoke();
  Bookkeeping();
  engine::Debug::Log("TANK LOST OFF THE MESH: " + gameObject().name);
  world().Destroy(&gameObject());
}

engine::GameObject* VehicleCore::CreateHere(const engine::AssetRef<engine::Template>& tpl, const char* what) {
  if (tpl.empty()) return nullptr;
  const auto t = tpl.Get();
  if (!t) {
    engine::Debug::LogWarning(gameObject().name + ": no " + what + " template at '" + tpl.path() + "'");
    return nullptr;
  }
  return engine::Instantiate(*t, transform().position(), transform().rotation());
}

void VehicleCore::SpawnDeathExplosion(const char* path) {
  ResourceSpawner::Spawn(path, transform().position() + engine::Vector3(0, kDeathExplosionHeight, 0));
}

void VehicleCore::Reflect(engine::Reflector<VehicleCore>& r) {
  r.Field("AttackRadius", &VehicleCore::AttackRadius)
      .Field("_raycastPoint", &VehicleCore::_raycastPoint)
      .Field("stopsWhenShoots", &VehicleCore::stopsWhenShoots)
      .Field("FiringParticles", &VehicleCore::FiringParticles)
      .Field("FrontPoint", &VehicleCore::FrontPoint)
      .Field("DestroyedTemplate", &VehicleCore::DestroyedTemplate)
      .Field("DamageParticles", &VehicleCore::DamageParticles)
      .Field("HealthForDamageParticles", &VehicleCore::HealthForDamageParticles)
      .Field("TurretAI", &VehicleCore::TurretAI)
      .Field("_tankTreadA", &VehicleCore::_tankTreadA)
      .Field("_tankTreadB", &VehicleCore::_tankTreadB)
      .Field("AIRefreshMin", &VehicleCore::AIRefreshMin)
      .Field("AIRefreshMax", &VehicleCore::AIRefreshMax);
  r.Method("PickRunOffset", &VehicleCore::PickRunOffset)
      .Method("EnableAgent", &VehicleCore::EnableAgent)
      .Method("StartActionMovingToOpponent", &VehicleCore::StartActionMovingToOpponent)
      .Method("RecieveCommandAttack", &VehicleCore::RecieveCommandAttack)
      .Method("Death", &VehicleCore::Death)
      .Method("DeathQuiet", &VehicleCore::DeathQuiet);
}

}  // namespace game
