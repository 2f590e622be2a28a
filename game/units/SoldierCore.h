// The shared core of the foot units (infantry soldier, engineer, medic): their template fields,
// clip names, animation upkeep, attack choice, per-frame damage, grenade throw, reload, death,
// the end of a won battle and the wizard's summoning. Each kind supplies its own start-up and the
// states that differ (running decision, attacking, retreat, halt) through the virtual actions.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/battle/UnitDamageFactorDictionary.h"
#include "game/presentation/BloodyMesh.h"
#include "game/presentation/RandomSprite.h"
#include "game/presentation/SetRandomMaterial.h"
#include "game/presentation/SetRandomSkinnedMesh.h"
#include "game/presentation/SoundsGroup.h"
#include "game/units/BaseCharacter.h"
#include "game/units/CrouchCover.h"
#include "game/units/RangedAttackBase.h"

namespace game {

class SoldierCore : public BaseCharacter {
 public:
  using Action = void (SoldierCore::*)();
  /// Seconds between two decisions.
  static constexpr float ActionInterval = 0.444f;

  // Template fields.
  float damage = 0;             ///< lives taken per second of attacking, before factors
  float minAttackDistance = 0;  ///< attacks when the target is nearer than this
  bool selected = false;
  bool wizard = false;
  engine::Ref<engine::ParticleSystem> spawnEffect;
  engine::AssetRef<engine::Template> skeleton;
  int skeletonAmount = 0;
  float newSkeletonsWaitTime = 0;
  std::vector<std::string> _attackingAnimNames;
  std::vector<std::string> _walkingAnimNames;
  engine::AssetRef<engine::Material> _enemyMaterial;
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  bool _isArmy = false;
  engine::Ref<SoundsGroup> _goldMiningSounds;
  engine::Ref<engine::Transform> _skeletonSpawnPos;
  bool _useEnemyMaterials = true;
  engine::Ref<engine::Animation> _animation;  ///< the model child's clip player
  bool _debug = false;
  engine::Ref<RangedAttackBase> _archer;
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  float _particlesDelay = 0;
  engine::AssetRef<engine::Template> _ragdollTemplate;
  engine::AssetRef<engine::Template> _bloodTemplate;
  UnitDamageFactorDictionary _unitDamageFactors;
  bool _useBlood = true;
  int _attackSoundsGroupA = 0;
  float _attackSoundsPitch = 1;
  std::vector<engine::Ref<BloodyMesh>> _bloodyMeleeMeshes;
  engine::Ref<RandomSprite> _randomMeleeWeapon;               ///< made bloody after the first hit
  engine::Ref<SetRandomSkinnedMesh> _setRandomSkinnedMesh;  ///< its choice passes to the ragdoll
  engine::Ref<SetRandomMaterial> _setRandomMaterials;       ///< its choice passes to the ragdoll
  bool _canCrouchAttack = false;
  bool _isCrouching = false;
  std::string _debugText;
  float _attackCooldownMax = 1;
  bool _canThrowGrenade = false;
  engine::Ref<engine::Transform> _raycastPoint;
  std::vector<engine::Ref<engine::Transform>> _bloodPoints;
  bool _alwaysStopsWhenShoots = false;
  int AmmoMaxCount = 1;
  int AmmoCurrent = 1;
  bool _needsReload = true;
  float _pavementMin = 1.8f;
  float _pavementMax = 23.3f;
  float _animatorStartY = 0;
  engine::Ref<engine::AudioSource> _walkAudioSource;
  bool _canSeeOpponent = false;
  engine::Ref<CrouchCover> _currentCrouchCover;  ///< the cover the last search chose

  // Clip names; RUNNING and ATTACKING change at run time.
  std::string RUNNING = "Running";
  std::string ATTACKING = "Attacking";  ///< also the animators' bool parameter
  std::string IDLE = "Idle";
  std::string THROW_GRENADE = "ThrowGrenade";
  std::string RELOAD = "Reload";
  std::string CROUCH_RELOAD = "CrouchReload";
  std::string DEATH;
  std::string CROUCH_WALK;
  std::string CROUCH_IDLE;
  std::string CROUCH_SHOOT;

  // Carried by the templates, read by no soldier behaviour.
  float castleStoppingDistance = 0;
  int addGold = 0;
  std::string attackTag;
  std::string attackCastleTag;
  bool _canCrouch = false;
  float _aimRotateAdjust = 0;
  float _minCampTime = 1;
  float _maxCampTime = 10;
  float _maxCampTimeCurrent = 10;
  float _campTimer = 0;
  float _campCooldown = 0;

  // Run-time state.
  Action currentAction = &SoldierCore::ActionNone;
  Action animationAction = &SoldierCore::ActionNone;
  float actionTimer = 0;
  float attackCooldownTimer = 0;
  float runSpeed = 0;
  engine::Vector3 startPosition{0};
  bool isThrowingGrenade = false;
  bool stopsWhenShoots = false;
  int attackCount = 0;
  std::vector<engine::Ref<engine::Animator>> animators;
  engine::Ref<engine::ParticleSystem> dustParticles;
  bool isSummoning = false;

  // States that every foot kind plays its own way.
  virtual void StartRunToOpponent() = 0;
  virtual void StartRunToCover() = 0;
  virtual void StopAndIdle() = 0;
  virtual void ActionRunningToOpponent() = 0;
  virtual void ActionAttacking() = 0;
  virtual void ActionRunningToCover() = 0;

  // Shared states and their starts.
  void StartAttack();
  void StartReloading();
  void ActionThrowGrenade();
  void ActionReloading();
  void ActionNone() {}
  /// Ends the unit: blood, leaving its side's lists, ragdoll or death clip. Runs once.
  void Death();
  void DressRagdoll(engine::GameObject& ragdoll) const;
  /// The player's side won: idle for good, behaviour removed, body kept.
  void OnBattleOver();
  /// Called on each raised skeleton.
  void DelayedAttackStart();

  // Animation upkeep.
  void StartShootAnimation();
  void StartCrouchAttackAnimation();
  void StartThrowGrenadeAnimation();
  void StartAttackAnimation();
  virtual void StartRunningAnimationAction();
  void StartIdleAnimationAction() override;
  void AttackAnimationAction();
  void CrouchAttackAnimationAction();
  void IdleAnimationAction() {}
  void RunningAnimationAction() {}
  void ShootAnimationAction() {}
  void ThrowGrenadeAnimationAction() {}
  void ReloadAnimationAction() {}
  void OnAttackCycle();

  /// Plays the named clip unless it is already the one playing; an ended clip plays again.
  void PlayAnimation(const std::string& name);
  void SetIsAttacking(bool on);
  void SetParticlesEmission(bool on);
  void EnableParticlesEmission() { SetParticlesEmission(true); }
  void SetWalkSound(bool on);
  void SetDustActive(bool on);
  void PlayAttackSound();
  void OnGoldMinerAttack();
  void OnSwordAttackSound();
  void UpdateModelHeight();
  float GetModelHeight() const;
  void UpdateCanSeeOpponent();
  void StoreStartPosition();

  bool IsArmy() const { return _isArmy; }
  void SetIsArmy() { _isArmy = true; }
  bool StopsWhenShoots() const { return stopsWhenShoots; }
  bool Crouching() const { return _isCrouching; }
  const engine::AssetRef<engine::Template>& BloodTemplate() const { return _bloodTemplate; }
  /// As the base's, without the damage notice (a soldier has none).
  void GrenadeDamage(float amount);
  /// Death has run; the unit does nothing more.
  bool dead() const { return dead_; }
  /// Start-up found the template unusable; the unit stands inert.
  bool inert() const { return inert_; }
  /// Still a working unit: not dead, not being removed (death, won battle), enabled on an active object.
  bool Acting() const { return !dead_ && !destroyRequested() && isActiveAndEnabled(); }

  /// The damage factor against `target` for the player's current army size.
  float DamageFactorAgainst(const BaseCharacter& target) const;

  void Update() override;
  void OnEnable() override {}
  void OnDisable() override;

  static void Reflect(engine::Reflector<SoldierCore>& r);

 protected:
  /// Seconds a body with a death clip stays before it goes.
  virtual float DeathBodySeconds() const { return 3.f; }
  /// Runs in Death before the bookkeeping; the engineer and medic splat here.
  virtual void BeforeDeathBookkeeping() {}
  /// Stops the agent for an attack; the engineer and medic also zero its speed.
  virtual void StopAgentForAttack();
  /// Subscribes the side's events; undone by the disable handler.
  virtual void SubscribeEvents();
  virtual void UnsubscribeEvents();

  /// Plays an attack or idle clip of the state; the soldier restarts it, the engineer and medic
  /// go through PlayAnimation.
  virtual void PlayStateClip(const std::string& clip);

  /// Checks the template before start-up; false (logged) leaves the unit inert.
  bool ValidateTemplate();
  /// The start-up every foot kind shares: running clip, model height, side events and materials,
  /// parts, start lives, the wizard's routine and the idle pose.
  void StartUpCore();
  /// Enters the running state; false when the unit died there, off the mesh.
  bool EnterRunning();
  /// The health bar faces away from the camera.
  void TurnHealthBar();
  /// Finds the health bar children, the dust and the animators.
  void FindParts();
  void TurnToTarget();
  void DealAttackDamage();
  void AttackAnimationUpkeep();
  bool AgentOnMesh() const;
  void StopAgent();
  void ResumeAgent();
  engine::Routine SummonSkeletons();
  void SpawnSkeleton();

  bool inert_ = false;
  bool dead_ = false;
  bool subscribed_ = false;
};

}  // namespace game
