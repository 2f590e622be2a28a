// The ranged attack controller of a unit: turns it to its target, spawns and launches projectiles
// on an arc that grows with the distance, switches shot particles and the muzzle flash, throws
// grenades, and shows the arrow held in the hand during the draw.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/media/ParticleSystem.h"
#include "game/units/BaseCharacter.h"
#include "game/units/RangedAttackBase.h"

namespace game {

class archer : public RangedAttackBase {
 public:
  using Action = void (archer::*)();

  /// Seconds a projectile holds off the next one from the routine `Shoot`.
  static constexpr float kShotCooldown = 0.45f;
  /// Seconds a particle switch holds off the next (without a muzzle flash).
  static constexpr float kParticlesHold = 0.25f;
  /// Launch force per unit of distance: upward and forward parts, and per unit of height.
  static constexpr float kLiftPerDistance = 12;
  static constexpr float kPushPerDistance = 55;
  static constexpr float kLiftPerHeight = 45;
  /// Resource path of the thrown grenade.
  static constexpr const char* kGrenadePath = "Game/GrenadeExplosive";

  // Template fields.
  engine::AssetRef<engine::Template> arrow;
  engine::Ref<engine::Transform> arrowSpawner;
  engine::Ref<engine::GameObject> animationArrow;
  engine::Ref<engine::Animation> _animation;
  engine::Ref<BaseCharacter> _character;
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  engine::Ref<engine::GameObject> _muzzleFlash;
  engine::Ref<engine::Transform> _grenadePos;
  bool _activateShootOverride = true;
  // Carried by the templates; the launch uses its own fixed factors.
  int _shootAngle = 45;
  int _shootForceMultiplier = 55;
  int _defaultShootForce = 50;
  bool _projectileVariableSpeed = true;
  bool _projectileVariableAngle = true;

  // Run-time state.
  bool shooting = false;  ///< a Shoot or ThrowGrenade routine runs
  Action currentAction = nullptr;
  Action updateAction = nullptr;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> currentArrow;
  bool launchPending = false;
  float targetDistance = 0;
  float nextShotTime = 0;
  float nextParticlesTime = 0;
  bool grenadeThrown = false;
  engine::Vector3 lastTargetPosition{0};
  bool hasLastTarget = false;  ///< the current throw began with a target

  /// Faces the target and creates and arms one projectile (the `OnShoot` clip event).
  void ShootVisualArrow();
  void StartActionThrowGrenade() override;
  void ForceShootParticles() override { SetParticlesEmission(true); }
  /// Back to idle (animation mode) and particles off (the `OnStop` clip event).
  void ForceStopShooting() override;

  void SetParticlesEmission(bool on);
  void StartActionShooting();
  void StartActionIdle();
  void ActionIdle();
  void ActionShooting();
  void ActionThrowGrenade();
  void UpdateByStates();
  void UpdateByAnimationCycle();

  /// The launch force for a target `distance` away and `height` above the controller, in the
  /// controller's own axes.
  static engine::Vector3 LaunchForce(float distance, float height);

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  static void Reflect(engine::Reflector<archer>& r);

 private:
  engine::Routine Shoot();
  engine::Routine ThrowGrenade();
  void FaceTarget();
  /// Creates the projectile at the spawner; null without a template.
  engine::GameObject* CreateProjectile();
  void Launch();
  float LevelTime() const;
};

}  // namespace game
