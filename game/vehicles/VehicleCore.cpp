// The vehicle core: start-up, driving decision, shooting, crushing, smoke and death.
#include "game/vehicles/VehicleCore.h"

#include <algorithm>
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
#include "game/battle/UnitGrid.h"
#include "game/campaign/UnitColors.h"
#include "game/presentation/GameSounds.h"
#include "game/units/Grenade.h"

namespace game {

// Runs a vehicle's life as a state machine: currentAction points to idling, moving or shooting,
// and OnUpdate calls it, then checks for death and holds the vehicle in place. Moving gathers time
// until Decide picks a route or starts a shot; shooting waits out its duration and goes back to
// moving. Vehicle kinds differ through the switches in Rules and through overridden steps, not
// through flows of their own. Both ways of dying set dead_, drop the subscriptions and timed
// calls, and take the unit out of the battle lists before the object is destroyed.
VehicleRules SpawnedInPlayTankRules() {
  VehicleRules r;
  r.hidesMuzzleAtStart = false;
  r.picksRunOffsets = false;
  r.attacksIfBattleStarted = false;
  r.drivesWhenAgentBack = false;  // spawned after play, it waits for its side's next attack order
  r.offMeshStart = OffMeshStart::Stay;
  r.hasIgnoreFlag = false;
  r.addsRunOffset = false;
  r.crush = CrushRule::Ram;
  return r;
}

namespace {
constexpr float kDeathExplosionHeight = 4;
// Added to the target's end of the sight line only; the eye's end is used as it is.
constexpr float kSightRayLift = 5;
}  // namespace

// The rules are built once and shared by all vehicles that use them, so nothing in them may depend
// on a single vehicle's state.
const VehicleRules& VehicleCore::Rules() const {
  static const VehicleRules tank;
  return tank;
}

// ---- Start-up and events --------------------------------------------------------------------

void VehicleCore::OnStart() {
  const VehicleRules& rules = Rules();
  IsTank = true;
  if (!agent) agent = GetComponent<engine::NavMeshAgent>();
  // The first pick comes at once. The period is drawn a single time, so one vehicle keeps its
  // rhythm while others get their own.
  if (rules.picksRunOffsets) InvokeRepeating("PickRunOffset", 0, static_cast<float>(engine::Random::Range(5, 14)));
  if (engine::ParticleSystem* fx = FiringParticles.Get(); fx && rules.hidesMuzzleAtStart)
    fx->gameObject().SetActive(false);
  SetTreadsActive(false);
  if (rules.joinsVehicles) GameModel::vehicles.emplace_back(&gameObject());
  gameObject().AddComponent<RemoveNearbyFormationButtons>();
  if (rules.startLogLine) engine::Debug::Log(rules.startLogLine);
  SetTreadScrolling(false);
  // Kept because OnWayBlocked sets the agent's speed to 0 and OnWayFree needs the original value
  // to restore it.
  if (engine::NavMeshAgent* a = agent.Get()) runSpeed = a->speed;
  // The height at the start is the one PinToGround holds from then on.
  groundHeight = transform().position().y;
  if (engine::ParticleSystem* smoke = DamageParticles.Get()) smoke->gameObject().SetActive(false);
  // The side must be settled by now, since it decides which orders the vehicle hears.
  SubscribeEvents();
  OnKindStart();
  if (GameModel::battleStarted && rules.attacksIfBattleStarted) RecieveCommandAttack();
  else StartActionIdle();
  if (!rules.drives) return;
  Invoke("EnableAgent", rules.agentDelay);
  // The agent is switched off only after the opening state is chosen. Done earlier,
  // StartActionMovingToOpponent would take it as away and merely note the order.
  if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
}

void VehicleCore::SubscribeEvents() {
  using engine::EventHandler;
  // The side is remembered as it was when subscribing, so that UnsubscribeEvents removes from the
  // same lists even if the unit's side has changed since.
  subscribedAsEnemy_ = IsEnemy();
  subscribed_ = true;
  // Whatever is not an enemy, allied units included, follows the player's orders.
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
  // Death and DeathQuiet unsubscribe, and OnDestroy does so again later; the flag turns the repeat
  // into a no-op.
  if (!subscribed_) return;
  subscribed_ = false;
  if (subscribedAsEnemy_) {
    // The handler is built anew from the same object and method, so each removal must name the
    // very method that was added.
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
  // The order may only be noted while the agent is away; the treads are shown in either case.
  StartActionMovingToOpponent();
  SetTreadsActive(true);
}

void VehicleCore::EnableAgent() {
  if (dead_) return;
  agentBack_ = true;
  // The agent has to be on before driving starts, because that step asks whether it stands on the
  // mesh.
  if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);
  if (driveWhenAgentBack_) {
    // An order to drive came while the agent was away: it is carried out now.
    driveWhenAgentBack_ = false;
    StartActionMovingToOpponent();
  } else if (GameModel::battleStarted && Rules().drivesWhenAgentBack) {
    Invoke("StartActionMovingToOpponent", kDriveDelay);
  }
}

// ---- Per frame ------------------------------------------------------------------------------

void VehicleCore::OnUpdate() {
  if (dead_) return;
  if (currentAction) (this->*currentAction)();
  // Lives must fall below 0, so a vehicle at exactly 0 goes on. Where death needs permission, a
  // vehicle below 0 keeps acting until vehicleDeathEnabled is set. The dead_ test is repeated
  // because the action just run may have ended the vehicle.
  if (!dead_ && lives < 0 && (!Rules().deathNeedsPermission || GameModel::vehicleDeathEnabled)) Death();
  if (!dead_) HoldPlace();
}

void VehicleCore::HoldPlace() { PinToGround(); }

void VehicleCore::PinToGround() {
  engine::Vector3 p = transform().position();
  // Only the height is forced back; x and z stay as the movement left them.
  p.y = groundHeight;
  transform().SetPosition(p);
}

// ---- States ---------------------------------------------------------------------------------

void VehicleCore::StartActionIdle() { currentAction = &VehicleCore::ActionIdle; }

void VehicleCore::StartActionMovingToOpponent() {
  if (dead_) return;
  if (!Rules().drives) {
    // Kinds that don't drive skip the agent, the mesh test and the drive effects, but still use
    // this state to run their decisions.
    currentAction = &VehicleCore::ActionMovingToOpponent;
    return;
  }
  engine::NavMeshAgent* a = agent.Get();
  if (a && !agentBack_ && !a->enabled()) {
    // The agent is away for its start-up moment: not ready yet, so driving starts when it is back.
    driveWhenAgentBack_ = true;
    return;
  }
  if (a && !a->isOnNavMesh()) {
    switch (Rules().offMeshStart) {
      case OffMeshStart::CountThenQuietDeath:
      case OffMeshStart::CountThenDeath:
        // Each call adds one frame's time, so this measures seconds only if the call repeats every
        // frame. ActionShooting does that: this path returns without changing the state, and its
        // timer stays past the duration.
        offNavMeshTime += engine::Time::deltaTime();
        if (offNavMeshTime > kOffMeshLimit) {
          if (Rules().offMeshStart == OffMeshStart::CountThenDeath) Death();
          else DeathQuiet();
        }
        break;
      // Repeated calls may queue this more than once; the first to run sets dead_ and cancels the
      // rest.
      case OffMeshStart::QuietDeathSoon: Invoke("DeathQuiet", kQuietDeathDelay); break;
      case OffMeshStart::Stay: break;
    }
    // The state is left as it was, so a vehicle off the mesh does not begin to drive.
    return;
  }
  OnDriveStart();
  if (a) {
    // Undoes the stop that HaltForShot puts on the agent.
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
  // The cooldown grows only in this state. Time spent in ActionShooting does not count towards
  // shotInterval.
  attackCooldownTimer += dt;
  if (actionTimer > actionInterval) Decide();
}

void VehicleCore::Decide() {
  const VehicleRules& rules = Rules();
  CheckLineOfSight();
  engine::NavMeshAgent* a = agent.Get();
  // Being without an agent or off the mesh at decision time is fatal, unlike in
  // StartActionMovingToOpponent, where the rules choose the outcome.
  if (!a || !a->isOnNavMesh()) {
    Death();
    return;
  }
  SearchTargets();

  const bool blocked = AreAlliesInFront();
  if (blocked && !ignoreAlliesInFront) OnWayBlocked();
  else OnWayFree();
  // A step above may have ended the vehicle; a dead one must neither shoot nor get a new route.
  if (dead_) return;
  // A shot started below is timed from zero on this timer.
  actionTimer = 0;

  engine::Transform* far = AimTarget();
  // Stored before the shot, as StartActionShooting compares it with the close range.
  distanceToTarget = far ? DistanceTo(*far) : kNoTargetDistance;
  if (far && InFiringPosition() && attackCooldownTimer > shotInterval && (!rules.firesOnlyInSight || hasLineOfSight)) {
    StartActionShooting();
    attackCooldownTimer = 0;
    return;
  }
  // Without a target the agent keeps its last destination, and the timer runs from zero to the
  // next decision.
  if (!far) return;

  engine::Vector3 destination = blocked ? SideStep() : far->position();
  // Replaces the zero set above, so after a routing decision the wait counts on from
  // kDecisionInterval.
  actionTimer = kDecisionInterval;
  // The near target wins over both the far target and the side step.
  if (engine::Transform* near = NearTarget(); near && rules.steersOntoNearTarget) destination = near->position();
  a->SetDestination(rules.addsRunOffset ? destination + runOffset : destination);
  PinToGround();
}

engine::Vector3 VehicleCore::SideStep() {
  engine::Vector3 destination = transform().position();
  // Steps to either side along the world's z axis with about equal chance, whatever way the
  // vehicle faces.
  destination.z += engine::Random::Value() > 0.5f ? kSideStep : -kSideStep;
  // A blocked vehicle also gets a new random wait, which stays in use until another one is drawn.
  actionInterval = engine::Random::Range(AIRefreshMin, AIRefreshMax);
  return destination;
}

void VehicleCore::OnWayFree() {
  if (engine::NavMeshAgent* a = agent.Get()) a->speed = runSpeed;
  SetDriveEffects(true);
}

void VehicleCore::OnWayBlocked() {
  if (engine::NavMeshAgent* a = agent.Get()) a->speed = 0;
  SetDriveEffects(false);
}

void VehicleCore::StartActionShooting() {
  currentAction = &VehicleCore::ActionShooting;
  Fire();
  // Half the radius is cut to a whole number: a radius of 45 gives 22, so a target at 22.3 is not
  // close.
  const float closeRange = static_cast<float>(static_cast<int>(AttackRadius * 0.5f));
  if (stopsWhenShoots || (Rules().haltsForCloseTarget && distanceToTarget < closeRange)) HaltForShot();
}

void VehicleCore::Fire() {
  PlayMuzzle();
  attackCooldownTimer = 0;
  shootingDuration = DrawShootingDuration();
  // The muzzle effect and the cooldown reset happen even if there is no target; only the burst
  // needs one.
  if (engine::Transform* target = AimTarget()) FireAt(*target);
}

void VehicleCore::HaltForShot() {
  // The stop lasts until StartActionMovingToOpponent releases the agent after the shot.
  if (engine::NavMeshAgent* a = agent.Get()) a->SetIsStopped(true);
  SetDriveEffects(false);
}

void VehicleCore::ActionShooting() {
  actionTimer += engine::Time::deltaTime();
  if (!(actionTimer > shootingDuration)) return;
  OnShootingEnded();
  // If driving can't resume, the state stays here and both this call and OnShootingEnded run again
  // next frame.
  StartActionMovingToOpponent();
}

void VehicleCore::OnShootingEnded() {
  if (engine::ParticleSystem* fx = FiringParticles.Get()) fx->gameObject().SetActive(false);
}

void VehicleCore::PlayMuzzle() {
  if (engine::ParticleSystem* fx = FiringParticles.Get()) {
    // The effect's object is switched off between shots, so it has to be active before the
    // particles play.
    fx->gameObject().SetActive(true);
    fx->Play();
  }
}

bool VehicleCore::BurstAt(const std::string& path, const engine::Transform& target, float damageMultiplier) {
  // The burst at the target is the whole hit: no projectile flies.
  engine::GameObject* burst = ResourceSpawner::Spawn(path, target.position());
  if (!burst) return false;
  engine::Debug::Log("TANK SHELL: " + gameObject().name + " at " + target.gameObject().name);
  if (auto* g = burst->GetComponent<Grenade>()) {
    // Multiplier and side must be in place before the explosion is set off on the last line of
    // this block.
    g->damageMultiplier = damageMultiplier;
    g->IsEnemy = IsEnemy();
    g->ExplodeL();
  }
  return true;
}

// ---- Queries --------------------------------------------------------------------------------

const UnitObjectList& VehicleCore::OwnSide() const {
  // Player and allied units share one list, so either kind can block the other.
  return IsEnemy() ? GameModel::enemyTroopObjects : GameModel::deployedUnits;
}

bool VehicleCore::AreAlliesInFront() const {
  const engine::Transform* front = FrontPoint.Get();
  // Without a front point the reach is measured from the vehicle's own position.
  const engine::Vector3 from = front ? front->position() : transform().position();
  if (!UnitGrid::linearScan) {
    // The earliest listed ally within reach, as the walk below finds it.
    const UnitGrid::Hit ally =
        UnitGrid::Of(world()).FirstWithin(OwnSide(), from, kAllyBlockDistance, false, &gameObject());
    if (!ally.object) return false;
    NoteBlockingAlly(*ally.object);
    return true;
  }
  for (const auto& entry : OwnSide()) {
    const engine::GameObject* go = entry.Get();
    // The vehicle can be in its own side's list and would otherwise report itself as the obstacle.
    if (!go || go == &gameObject()) continue;
    if (engine::math::Distance(go->transform().position(), from) < kAllyBlockDistance) {
      NoteBlockingAlly(*go);
      return true;
    }
  }
  return false;
}

bool VehicleCore::EnemiesInFront() const {
  const engine::Transform* front = FrontPoint.Get();
  const engine::Vector3 from = front ? front->position() : transform().position();
  if (!UnitGrid::linearScan)
    return UnitGrid::Of(world()).FirstWithin(OpposingList(), from, kEnemyFrontDistance, false).object != nullptr;
  for (const auto& entry : OpposingList()) {
    const engine::GameObject* go = entry.Get();
    if (go && engine::math::Distance(go->transform().position(), from) < kEnemyFrontDistance) return true;
  }
  return false;
}

void VehicleCore::CheckLineOfSight() {
  engine::Transform* target = AimTarget();
  if (!target) {
    hasLineOfSight = false;
    return;
  }
  // A target nearer than this counts as seen without a ray, whatever stands between.
  if (DistanceTo(*target) < Rules().sightFreeDistance) {
    hasLineOfSight = true;
    return;
  }
  const engine::Transform* eye = _raycastPoint.Get();
  const engine::Vector3 from = eye ? eye->position() : transform().position();
  // Linecast reports an obstacle on the line, hence the negation.
  hasLineOfSight = !engine::Physics::Linecast(from, target->position() + engine::Vector3(0, kSightRayLift, 0));
}

// ---- Timed calls ----------------------------------------------------------------------------

void VehicleCore::PickRunOffset() {
  // Cleared first, so that each early return below leaves the vehicle without an offset.
  runOffset = engine::Vector3(0);
  if (!TurretAI) return;
  if (engine::Transform* near = NearTarget()) {
    const auto* unit = near->gameObject().GetComponent<BaseCharacter>();
    // With a near target that is not a tank the vehicle heads straight for its destination; with a
    // tank, or with no near target, it gets an offset.
    if (!unit || !unit->IsTank) return;
  }
  runOffset = engine::Vector3(0, 0, static_cast<float>(engine::Random::Range(-200, 199)));
  // Once set, Decide keeps speed and effects on despite an ally ahead, though the side step is
  // still chosen as the destination.
  if (Rules().hasIgnoreFlag && AreAlliesInFront()) ignoreAlliesInFront = true;
}

void VehicleCore::SetNewOpponent(engine::Transform* target) {
  if (AISmoothLookAT* turret = TurretAI.Get()) turret->target = target;
}

void VehicleCore::SetTreadsActive(bool on) {
  engine::GameObject* a = _tankTreadA.Get();
  engine::GameObject* b = _tankTreadB.Get();
  // The treads switch as a pair: if either is missing, neither is touched.
  if (!a || !b) return;
  a->SetActive(on);
  b->SetActive(on);
}

// ---- Damage and crushing --------------------------------------------------------------------

void VehicleCore::OnRecieveDamage() {
  engine::ParticleSystem* smoke = DamageParticles.Get();
  if (!smoke) return;
  const bool show = lives < HealthForDamageParticles;
  // The object is touched only on a change, so repeated hits don't switch smoke that is already
  // showing.
  if (smoke->gameObject().activeSelf() != show) smoke->gameObject().SetActive(show);
}

void VehicleCore::OnTriggerEnter(engine::Collider* other) {
  if (dead_ || !other) return;
  auto* unit = other->gameObject().GetComponent<BaseCharacter>();
  if (!unit || unit == this) return;
  // Ramming works between opposing sides in both directions. Under the other rules only enemies
  // are crushed, and only by a vehicle that is not an enemy itself.
  const bool crushes = Rules().crush == CrushRule::Ram ? unit->IsEnemy() != IsEnemy() : unit->IsEnemy() && !IsEnemy();
  if (!crushes) return;
  float otherLoss = 0;
  float ownLoss = 0;
  CrushLosses(*unit, otherLoss, ownLoss);
  // Plain subtractions: each side notices at its own next check.
  unit->lives -= otherLoss;
  lives -= ownLoss;
}

void VehicleCore::CrushLosses(const BaseCharacter& other, float& otherLoss, float& ownLoss) const {
  const VehicleRules& rules = Rules();
  // The crushing figures lean on the player's troop count: the fewer troops are left, the harder
  // the player's vehicles hit.
  const int n = static_cast<int>(GameModel::PlayerTroops.size());
  switch (rules.crush) {
    case CrushRule::PlayerCrushesEnemies:
      // With n below both thresholds the victim loses 150 * 4.5 = 675; below only the first it
      // loses 150, and above both 60.
      otherLoss = n < GameModel::fewTroopsThreshold ? 150.f : 60.f;
      if (n < GameModel::veryFewTroopsThreshold) otherLoss *= 4.5f;
      // The two reductions stack: below both thresholds the own loss is crushOwnLoss * 0.5 *
      // crushOwnVeryFewFactor.
      ownLoss = n < GameModel::fewTroopsThreshold ? rules.crushOwnLoss * 0.5f : rules.crushOwnLoss;
      if (n < GameModel::veryFewTroopsThreshold) ownLoss *= rules.crushOwnVeryFewFactor;
      return;
    case CrushRule::Ram: {
      float f = 1;
      if (!IsEnemy()) {
        // With two vehicles or fewer on the list, ramming costs a non-enemy nothing. With three
        // vehicles and eight troops the factor is 1.5, so a victim with 80 lives and a random
        // value of 0.5 cost 60.
        f = GameModel::vehicles.size() > 2 ? 1.f : 0.f;
        if (n < 5) f *= 0.5f;
        if (n >= 8) f *= 1.5f;
      }
      // A rammed unit already below 0 lives costs nothing, and never heals the rammer.
      ownLoss = f * std::max(other.lives, 0.f) * engine::Random::Value();
      otherLoss = 100;
      return;
    }
    case CrushRule::Spikes:
      otherLoss = 100;
      ownLoss = 0;
      return;
  }
}

// ---- Death ----------------------------------------------------------------------------------

void VehicleCore::Bookkeeping() {
  // Kinds that never joined the list are simply not found in it.
  engine::RemoveFirst(GameModel::vehicles, engine::Ref<engine::GameObject>(&gameObject()));
  if (IsAlly()) {
    GameModel::UnregisterDeployedUnit(&transform());
  } else if (IsEnemy()) {
    // Counted on both ways of dying, so an enemy that goes quietly adds to the kills as well.
    Manager::enemiesKilled += 1;
    GameModel::UnregisterEnemyTroop(&transform());
  } else {
    GameModel::UnregisterPlayerUnit(&transform());
  }
}

void VehicleCore::Death() {
  // Destroy waits for the end of the frame: a second death in the same frame must not count.
  if (dead_) return;
  // Set before anything else, so that whatever the steps below trigger finds the vehicle already
  // dead.
  dead_ = true;
  UnsubscribeEvents();
  // Drops pending calls such as EnableAgent, which must not act on a vehicle that is going away.
  CancelInvoke();
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlaySplatSounds(transform().position());
  // The old unit leaves the lists before LeaveRemains can register a hulk in its place.
  Bookkeeping();
  // A kind that returns false from LeaveRemains keeps its object in the world, dead but not
  // destroyed.
  if (LeaveRemains()) world().Destroy(&gameObject());
}

// Ends the vehicle without sound, explosion or remains, yet with the same bookkeeping as Death.
void VehicleCore::DeathQuiet() {
  if (dead_) return;
  dead_ = true;
  UnsubscribeEvents();
  CancelInvoke();
  Bookkeeping();
  engine::Debug::Log("TANK LOST QUIETLY: " + gameObject().name);
  world().Destroy(&gameObject());
}

engine::GameObject* VehicleCore::CreateHere(const engine::AssetRef<engine::Template>& tpl, const char* what) {
  // An unset template and one that can't be loaded give different warnings; both yield null, which
  // the callers must expect.
  if (tpl.empty()) {
    engine::Debug::LogWarning(gameObject().name + ": no " + what + " template set");
    return nullptr;
  }
  const auto t = tpl.Get();
  if (!t) {
    engine::Debug::LogWarning(gameObject().name + ": no " + what + " template at '" + tpl.path() + "'");
    return nullptr;
  }
  return engine::Instantiate(*t, transform().position(), transform().rotation());
}

void VehicleCore::SpawnDeathExplosion(const char* path, bool raised) {
  const float lift = raised ? kDeathExplosionHeight : 0;
  ResourceSpawner::Spawn(path, transform().position() + engine::Vector3(0, lift, 0));
}

void VehicleCore::LeaveHulk(const engine::AssetRef<engine::Template>& tpl, bool attacksAtOnce) {
  engine::GameObject* hulk = CreateHere(tpl, "hulk");
  // The explosion comes even if no hulk could be created.
  SpawnDeathExplosion(kLargeExplosion);
  if (!hulk) return;
  // The hulk fights on for the same side, so it takes the side before it starts.
  // It also wears the side's colours, which only a spawner would set otherwise.
  if (auto* colors = hulk->GetComponentInChildren<UnitColors>(true)) colors->IsEnemy = IsEnemy();
  auto* unit = hulk->GetComponent<BaseCharacter>();
  if (unit) {
    // The side has to be set before the attack order below.
    if (IsEnemy()) unit->SetIsEnemy();
    if (IsAlly()) unit->SetIsAlly();
    if (attacksAtOnce) unit->RecieveCommandAttack();
  }
  // A hulk of the player's own vehicle is registered as a deployed unit, just like an allied one.
  if (IsEnemy()) GameModel::RegisterEnemyTroop(&hulk->transform());
  else GameModel::RegisterDeployedUnit(&hulk->transform());
  engine::Debug::Log("TANK HULK: " + gameObject().name + " fights on as " + hulk->name);
}

void VehicleCore::LeaveWreck(const engine::AssetRef<engine::Template>& tpl, const char* explosion, bool raised) {
  engine::GameObject* left = CreateHere(tpl, "wreck");
  SpawnDeathExplosion(explosion, raised);
  if (left) engine::Debug::Log("TANK WRECK: " + gameObject().name + " left " + left->name);
}

void VehicleCore::LeaveHulkOrDestroyedTemplate(bool hulkAttacksAtOnce) {
  // A vehicle with no damaged states leaves a plain wreck, and nothing fights on.
  if (_damagedStates.empty()) {
    LeaveWreck(DestroyedTemplate, kLargeExplosion, true);
    return;
  }
  // The index stays inside the list: with three states the bounds are 0 and 2.
  const int i = engine::Random::Range(0, static_cast<int>(_damagedStates.size()) - 1);
  LeaveHulk(_damagedStates[static_cast<size_t>(i)], hulkAttacksAtOnce);
}

void VehicleCore::Reflect(engine::Reflector<VehicleCore>& r) {
  // Names the three functions that currentAction is set to in this file; a new state needs its
  // entry here too.
  engine::StepNames<VehicleCore>::Name("ActionIdle", &VehicleCore::ActionIdle);
  engine::StepNames<VehicleCore>::Name("ActionMovingToOpponent", &VehicleCore::ActionMovingToOpponent);
  engine::StepNames<VehicleCore>::Name("ActionShooting", &VehicleCore::ActionShooting);
  r.Live("currentAction", &VehicleCore::currentAction)
      .Live("actionTimer", &VehicleCore::actionTimer)
      .Live("actionInterval", &VehicleCore::actionInterval)
      .Live("shotInterval", &VehicleCore::shotInterval)
      .Live("attackCooldownTimer", &VehicleCore::attackCooldownTimer)
      .Live("runSpeed", &VehicleCore::runSpeed)
      .Live("groundHeight", &VehicleCore::groundHeight)
      .Live("runOffset", &VehicleCore::runOffset)
      .Live("ignoreAlliesInFront", &VehicleCore::ignoreAlliesInFront)
      .Live("distanceToTarget", &VehicleCore::distanceToTarget)
      .Live("shootingDuration", &VehicleCore::shootingDuration)
      .Live("hasLineOfSight", &VehicleCore::hasLineOfSight)
      .Live("dead_", &VehicleCore::dead_)
      .Live("subscribed_", &VehicleCore::subscribed_)
      .Live("subscribedAsEnemy_", &VehicleCore::subscribedAsEnemy_)
      .Live("agentBack_", &VehicleCore::agentBack_)
      .Live("driveWhenAgentBack_", &VehicleCore::driveWhenAgentBack_);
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
      .Field("AIRefreshMax", &VehicleCore::AIRefreshMax)
      .Field("_damagedStates", &VehicleCore::_damagedStates)
      .Field("offNavMeshTime", &VehicleCore::offNavMeshTime);
  // Timed calls pick their method by name, as in Invoke("EnableAgent"), so these strings and those
  // in the calls must change together.
  r.Method("PickRunOffset", &VehicleCore::PickRunOffset)
      .Method("EnableAgent", &VehicleCore::EnableAgent)
      .Method("StartActionMovingToOpponent", &VehicleCore::StartActionMovingToOpponent)
      .Method("RecieveCommandAttack", &VehicleCore::RecieveCommandAttack)
      .Method("Death", &VehicleCore::Death)
      .Method("DeathQuiet", &VehicleCore::DeathQuiet);
}

}  // namespace game
