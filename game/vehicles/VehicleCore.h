// The shared core of the vehicle units: start-up, the driving decision (near and far targets,
// waiting behind allies, side steps and run offsets), shooting, crushing, damage smoke, off-mesh
// handling and a death that runs once. Each vehicle kind supplies its differences through the
// variation points below (the shot, the remains, the crush rule, the off-mesh rule, the drive
// effects); the tank (TankCharacter) is the reference kind.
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
  /// Within this the line of sight is free without a ray.
  static constexpr float kSightFreeDistance = 7;
  /// Seconds after start at which the agent comes back; driving follows as long again later.
  static constexpr float kAgentDelay = 0.1f;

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
  void PickRunOffset();
  void EnableAgent();

  /// Crushing on contact.
  void OnTriggerEnter(engine::Collider* other) override;

  void OnDestroy() override;

  static void Reflect(engine::Reflector<VehicleCore>& r);

 protected:
  // ---- Variation points: what each vehicle kind does its own way ----
  /// The line written when the vehicle starts; empty for none.
  virtual const char* StartLogLine() const { return " TANK ONSTART "; }
  /// Starting to drive found the agent off the mesh.
  virtual void OnOffMeshAtDriveStart() = 0;
  /// Tread texture scrolling on or off.
  virtual void SetTreadScrolling(bool on) { (void)on; }
  /// Wheel spinning on or off.
  virtual void SetWheelsSpinning(bool on) { (void)on; }
  /// The hit of one shot at `target`.
  virtual void FireAt(engine::Transform& target) = 0;
  /// Whether the vehicle halts for the shot just fired.
  virtual bool HaltsForShot() const;
  /// Whether contact with `other` crushes it, and what each side loses.
  virtual bool Crushes(const BaseCharacter& other) const;
  virtual void CrushLosses(const BaseCharacter& other, float& otherLoss, float& ownLoss) const = 0;
  /// What the vehicle leaves where it died (wreck, hulk, explosion).
  virtual void LeaveRemains() = 0;
  /// Whether the per-frame check may end the vehicle now.
  virtual bool DeathAllowed() const { return true; }
  /// The target search of a decision; the tank splits opponents into near and far.
  virtual void SearchTargets() { findCurrentOpponentTank(); }
  /// The opponent the vehicle aims and fires at; the tank's is its far target.
  virtual engine::Transform* AimTarget() const { return FarTarget(); }
  /// Added to every destination.
  virtual engine::Vector3 DestinationOffset() const { return runOffset; }
  /// Seconds the shooting state lasts, drawn at each shot.
  virtual float DrawShootingDuration() { return 5 + engine::Random::Value(); }

  /// Creates `tpl` at the vehicle's position and rotation; null (logged) when it cannot.
  engine::GameObject* CreateHere(const engine::AssetRef<engine::Template>& tpl, const char* what);
  /// The explosion 4 above the vehicle.
  void SpawnDeathExplosion(const char* path);
  /// The own side's list: enemy troops for an enemy vehicle, deployed units otherwise.
  const UnitObjectList& OwnSide() const;
  engine::Transform* FarTarget() const { return currentTargetTankFar.Get(); }
  engine::Transform* NearTarget() const { return currentTargetTankNear.Get(); }

 private:
  void SubscribeEvents();
  void UnsubscribeEvents();
  void SetDriveEffects(bool on);
  void PinToGround();
  /// Leaves the vehicle list and its side's lists (an enemy's death counts as a kill).
  void Bookkeeping();
  bool dead_ = false;
  bool subscribed_ = false;
  bool subscribedAsEnemy_ = false;
};

}  // namespace game
