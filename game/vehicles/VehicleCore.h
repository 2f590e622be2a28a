// The shared core of the vehicle units: start-up, the driving decision (near and far targets,
// waiting behind allies, side steps and run offsets), shooting, crushing, damage smoke, off-mesh
// handling and a death that runs once. Each vehicle kind states its differences in one place: a row
// of plain rules (VehicleRules, returned by Rules()) and a few behaviours it supplies itself (the
// shot, the remains, what it does while the way is free or blocked). The tank (TankCharacter) is the
// reference kind; its rules are the defaults.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/presentation/AISmoothLookAT.h"
#include "game/units/BaseCharacter.h"

namespace game {

/// What starting to drive does when it finds the agent off the navigation mesh.
enum class OffMeshStart {
  CountThenQuietDeath,  ///< adds the frame time; more than 0.2 s in total is a quiet death
  CountThenDeath,       ///< as above, but the death is a full one (sound, explosion, remains)
  QuietDeathSoon,       ///< asks for a quiet death 0.1 s later
  Stay,                 ///< keeps the current state
};

/// Who a vehicle crushes on contact, and what it loses.
enum class CrushRule {
  /// Player vehicles only, enemies only: the other loses 60 or 150 (x 4.5 with very few troops),
  /// the vehicle `crushOwnLoss` or half of it, times `crushOwnVeryFewFactor` with very few troops.
  PlayerCrushesEnemies,
  /// Either side crushes the other side: the other loses 100, the vehicle a share of the other's lives.
  Ram,
  /// Player vehicles only: the other loses 100, the vehicle nothing.
  Spikes,
};

/// One vehicle kind's row of differences from the tank; the defaults are the tank's.
struct VehicleRules {
  const char* startLogLine = " TANK ONSTART ";  ///< written at start; null for none
  bool joinsVehicles = true;                    ///< added to the game model's vehicles at start
  bool hidesMuzzleAtStart = true;
  bool picksRunOffsets = true;          ///< repeating PickRunOffset from start
  bool attacksIfBattleStarted = true;   ///< takes the attack order at start when play was pressed, else idles
  bool drivesWhenAgentBack = true;      ///< the returning agent starts driving 0.1 s later after play
  bool drives = true;                   ///< false: it aims from where it stands and never touches its agent
  float agentDelay = 0.1f;              ///< seconds until the agent comes back
  OffMeshStart offMeshStart = OffMeshStart::CountThenQuietDeath;
  bool hasIgnoreFlag = true;            ///< PickRunOffset may make it drive through blocking allies
  bool addsRunOffset = true;            ///< destinations are moved by runOffset
  bool steersOntoNearTarget = true;     ///< a near target replaces the destination
  bool haltsForCloseTarget = true;      ///< halts for a shot at a target nearer than half the range
  bool firesOnlyInSight = false;        ///< the firing condition also needs the line of sight
  float sightFreeDistance = 7;          ///< within this the sight is free without a ray
  CrushRule crush = CrushRule::PlayerCrushesEnemies;
  float crushOwnLoss = 20;              ///< halved below the few-troops threshold
  float crushOwnVeryFewFactor = 0.5f;   ///< below the very-few-troops threshold
  bool deathNeedsPermission = false;    ///< the per-frame death waits for vehicleDeathEnabled
};

/// The row the tanks that join in play start from (the multi-barrel and turretless tanks): they
/// keep their muzzle, wait for their side's next attack order, stay where they stand off the mesh,
/// pick no run offsets and ram what they crush.
VehicleRules SpawnedInPlayTankRules();

class VehicleCore : public BaseCharacter {
 public:
  using Action = void (VehicleCore::*)();

  /// Seconds between two driving decisions while the way is free.
  static constexpr float kDecisionInterval = 0.444f;
  /// An ally nearer than this to the front point blocks the way.
  static constexpr float kAllyBlockDistance = 11;
  /// An opponent nearer than this to the front point is "in front".
  static constexpr float kEnemyFrontDistance = 25;
  /// Side step while blocked, along z.
  static constexpr float kSideStep = 10;
  /// Distance reported when there is no far target.
  static constexpr float kNoTargetDistance = 150;
  /// Seconds off the mesh, counted at drive starts, after which the vehicle is given up.
  static constexpr float kOffMeshLimit = 0.2f;
  /// Delay of the quiet death asked for by kinds that give up at once.
  static constexpr float kQuietDeathDelay = 0.1f;
  /// Driving follows the agent's return this much later after play.
  static constexpr float kDriveDelay = 0.1f;

  // Template fields.
  float AttackRadius = 30;
  engine::Ref<engine::Transform> _raycastPoint;
  bool stopsWhenShoots = false;
  engine::Ref<engine::ParticleSystem> FiringParticles;
  engine::Ref<engine::Transform> FrontPoint;
  engine::AssetRef<engine::Template> DestroyedTemplate;
  engine::Ref<engine::ParticleSystem> DamageParticles;
  float HealthForDamageParticles = 40;
  engine::Ref<AISmoothLookAT> TurretAI;
  engine::Ref<engine::GameObject> _tankTreadA;
  engine::Ref<engine::GameObject> _tankTreadB;
  float AIRefreshMin = 0.5f;
  float AIRefreshMax = 3;
  std::vector<engine::AssetRef<engine::Template>> _damagedStates;  ///< hulks that may replace it

  // Run-time state.
  Action currentAction = nullptr;
  float actionTimer = 0;
  float actionInterval = kDecisionInterval;
  float shotInterval = 1;
  float attackCooldownTimer = 0;
  float runSpeed = 1;
  float groundHeight = 0;
  engine::Vector3 runOffset{0};
  bool ignoreAlliesInFront = false;
  float offNavMeshTime = 0;
  float distanceToTarget = kNoTargetDistance;
  float shootingDuration = 2;
  bool hasLineOfSight = false;

  // Unit base hooks.
  void OnDisableBaseCharacter() override {}
  void OnStart() override;
  void RecieveCommandAttack() override;
  void OnRecieveDamage() override;
  void OnEnableBaseCharacter() override {}
  void SetNewOpponent(engine::Transform* target) override;
  void OnUpdate() override;

  // States.
  void StartActionIdle();
  void ActionIdle() {}
  void StartActionMovingToOpponent();
  void ActionMovingToOpponent();
  void StartActionShooting();
  void ActionShooting();

  void Death();
  void DeathQuiet();
  /// Death has run (either kind); the vehicle does nothing more.
  bool dead() const { return dead_; }

  bool AreAlliesInFront() const;
  bool EnemiesInFront() const;
  void SetTreadsActive(bool on);
  void CheckLineOfSight();
  // Vehicles ignore the defend order, the halt and the end of the battle.
  void OnDefendOrder() {}
  void OnStopOrder() {}
  void OnBattleOver() {}

  // Timed calls by name.
  virtual void PickRunOffset();
  void EnableAgent();

  /// Crushing on contact.
  void OnTriggerEnter(engine::Collider* other) override;

  void OnDestroy() override;

  /// The kind's row of differences from the tank.
  virtual const VehicleRules& Rules() const;

  static void Reflect(engine::Reflector<VehicleCore>& r);

 protected:
  // ---- Behaviours each vehicle kind supplies or varies ----
  /// Start-up steps of the kind's own, after the shared ones and before the first state.
  virtual void OnKindStart() {}
  /// Tread texture scrolling on or off.
  virtual void SetTreadScrolling(bool on) { (void)on; }
  /// Wheel spinning on or off.
  virtual void SetWheelsSpinning(bool on) { (void)on; }
  /// Starting to drive on the mesh, before the agent resumes.
  virtual void OnDriveStart() {}
  /// One driving decision, once the decision interval has run out.
  virtual void Decide();
  /// The decision found the way free (or the vehicle drives through allies).
  virtual void OnWayFree();
  /// The decision found allies in front and the vehicle does not drive through them.
  virtual void OnWayBlocked();
  /// The firing condition besides the target and the shot interval.
  virtual bool InFiringPosition() const { return distanceToTarget < AttackRadius; }
  /// The whole of one shot; the tank's: muzzle, timers and FireAt(AimTarget()).
  virtual void Fire();
  /// The hit of one shot at `target`.
  virtual void FireAt(engine::Transform& target) { (void)target; }
  /// Stands still for the shot just fired.
  virtual void HaltForShot();
  /// The shooting state has run out, before driving starts again.
  virtual void OnShootingEnded();
  /// What the vehicle leaves where it died; false keeps its object for a while (a death clip).
  virtual bool LeaveRemains() = 0;
  /// The target search of a decision; the tank splits opponents into near and far.
  virtual void SearchTargets() { findCurrentOpponentTank(); }
  /// The opponent the vehicle aims and fires at; the tank's is its far target.
  virtual engine::Transform* AimTarget() const { return FarTarget(); }
  /// Seconds the shooting state lasts, drawn at each shot.
  virtual float DrawShootingDuration() { return 5 + engine::Random::Value(); }
  /// Called for the ally that blocks the way.
  virtual void NoteBlockingAlly(const engine::GameObject& ally) const { (void)ally; }
  /// Per frame after the action: keeps the vehicle on its ground height.
  virtual void HoldPlace();

  // ---- Helpers for the kinds ----
  /// Shows and plays the muzzle effect, if set.
  void PlayMuzzle();
  /// Spawns a shell burst of `path` at `target` on this vehicle's side; false when it could not.
  bool BurstAt(const std::string& path, const engine::Transform& target, float damageMultiplier = 1);
  /// The shared bookkeeping of a hulk: side, troop list, and at once an attack order if asked.
  void LeaveHulk(const engine::AssetRef<engine::Template>& tpl, bool attacksAtOnce);
  /// A wreck of `tpl` with `explosion` at the vehicle, raised 4 when `raised`.
  void LeaveWreck(const engine::AssetRef<engine::Template>& tpl, const char* explosion, bool raised);
  /// A hulk when the kind has any (always), else DestroyedTemplate; a raised large explosion in both cases.
  void LeaveHulkOrDestroyedTemplate(bool hulkAttacksAtOnce);
  /// Creates `tpl` at the vehicle's position and rotation; null (logged) when it cannot.
  engine::GameObject* CreateHere(const engine::AssetRef<engine::Template>& tpl, const char* what);
  /// The explosion at the vehicle, 4 above it when `raised`.
  void SpawnDeathExplosion(const char* path, bool raised = true);
  /// The driving decision's sidestep: the destination moves 10 to one side and the interval is drawn again.
  engine::Vector3 SideStep();
  /// The own side's list: enemy troops for an enemy vehicle, deployed units otherwise.
  const UnitObjectList& OwnSide() const;
  engine::Transform* FarTarget() const { return currentTargetTankFar.Get(); }
  engine::Transform* NearTarget() const { return currentTargetTankNear.Get(); }
  void SetDriveEffects(bool on);
  void PinToGround();

  static constexpr const char* kLargeExplosion = "Game/Explosion4L";
  static constexpr const char* kSmallExplosion = "Game/Explosion4";
  static constexpr const char* kShellBurst = "Game/GrenadeExplosive2";

 private:
  void SubscribeEvents();
  void UnsubscribeEvents();
  void CrushLosses(const BaseCharacter& other, float& otherLoss, float& ownLoss) const;
  /// Leaves the vehicle list and its side's lists (an enemy's death counts as a kill).
  void Bookkeeping();
  bool dead_ = false;
  bool subscribed_ = false;
  bool subscribedAsEnemy_ = false;
  bool agentBack_ = false;           ///< EnableAgent has run
  bool driveWhenAgentBack_ = false;  ///< an order to drive came while the agent was away
};

}  // namespace game
