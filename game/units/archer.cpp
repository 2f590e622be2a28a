// The ranged attack controller: its two modes, the particle switch, shots, launch and throw.
#include "game/units/archer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/ResourceSpawner.h"
#include "game/units/Arrow.h"
#include "game/units/Grenade.h"

namespace game {

namespace {
// Aims, shoots and throws for a ranged unit in one of two modes picked in Start: with an Animator
// component the position in the clip cycle triggers shots, otherwise a small state machine does.
// Making a projectile and launching it are separate steps: the shot sets launchPending, and
// LateUpdate applies the force once there is a target. The routines Shoot and ThrowGrenade both
// hold the shooting flag, which the idle state and the animator mode check before starting a shot.
constexpr float kCycleShotAt = 0.95f;   // animator mode: a shot starts this late in a cycle
constexpr float kArrowShownFrom = 0.25f;  // and the hand-held arrow shows from here
constexpr double kShotSeconds = 0.5;
constexpr double kThrowWindUp = 0.6;
constexpr double kThrowFollowThrough = 1.0;
}  // namespace

float archer::LevelTime() const { return engine::Time::timeSinceLevelLoad(); }

void archer::Start() {
  currentAction = &archer::ActionIdle;
  SetParticlesEmission(false);
  animator = GetComponent<engine::Animator>();
  // The mode is settled here once. If the animator goes away later, its update returns early and
  // does not fall back to the states.
  updateAction = animator ? &archer::UpdateByAnimationCycle : &archer::UpdateByStates;
}

void archer::Update() {
  if (updateAction) (this->*updateAction)();
}

void archer::UpdateByStates() {
  if (currentAction) (this->*currentAction)();
}

void archer::UpdateByAnimationCycle() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  const float t = a->GetCurrentStateInfo(0).normalizedTime;
  // normalizedTime counts whole loops too, so only its fraction tells the place in the cycle: 3.97
  // becomes 0.97, late enough for a shot.
  const float f = t - std::floor(t);
  // The last 5 percent can span several frames: in a 2 s clip it lasts 0.1 s. The flag that Shoot
  // holds for 0.5 s keeps the later ones from starting another shot.
  if (a->GetBool("Attacking") && f >= kCycleShotAt && !shooting) StartRoutine(Shoot());
  if (engine::GameObject* held = animationArrow.Get()) held->SetActive(f > kArrowShownFrom && f < kCycleShotAt);
}

void archer::SetParticlesEmission(bool on) {
  const float now = LevelTime();
  // A call inside the hold is dropped, not queued. Without a flash, after a switch at 2.0 s one at
  // 2.2 s changes nothing and one at 2.3 s works.
  if (!(now > nextParticlesTime)) return;
  for (const auto& p : _particles) {
    if (engine::ParticleSystem* ps = p.Get()) {
      ps->SetEmissionEnabled(on);
      ps->Play();
    }
  }
  nextParticlesTime = now + kParticlesHold;
  if (engine::GameObject* flash = _muzzleFlash.Get()) {
    flash->SetActive(on);
    if (auto* ps = flash->GetComponent<engine::ParticleSystem>()) ps->Play(true);
    // With a flash every later frame's switch takes effect.
    nextParticlesTime = now;
  }
}

void archer::FaceTarget() {
  BaseCharacter* unit = _character.Get();
  engine::Transform* target = unit ? unit->currentTarget.Get() : nullptr;
  if (!target) return;
  // A target at the same spot gives no direction to look in, so the old heading stays.
  if (engine::math::SqrMagnitude(target->position() - transform().position()) < 1e-8f) return;
  transform().LookAt(target->position());
  // Only the heading is kept, so the unit stays upright when its target is higher or lower. The
  // height difference enters through LaunchForce instead.
  transform().SetEulerAngles({0, transform().eulerAngles().y, 0});
}

// ---- States of animation mode ---------------------------------------------------------------

void archer::ActionIdle() {
  BaseCharacter* unit = _character.Get();
  // Waiting for the flag keeps idle from opening a new shot while an earlier shot or throw is
  // still running.
  if (unit && unit->IsAttacking && !shooting) StartActionShooting();
}

void archer::StartActionShooting() {
  currentAction = &archer::ActionShooting;
  // With the override off no routine starts here, and projectiles come only from ShootVisualArrow.
  if (_activateShootOverride) StartRoutine(Shoot());
  SetParticlesEmission(true);
}

void archer::ActionShooting() {
  engine::Animation* anim = _animation.Get();
  const bool playing = anim && anim->isPlaying();
  // This state restarts itself and does not go back to idle; ForceStopShooting does that. With no
  // clip playing it restarts on each update, and the cooldown inside Shoot is what keeps that
  // routine's projectiles apart.
  if (!playing || (ArcherCanShoot && !arrow.empty())) {
    SetParticlesEmission(true);
    StartActionShooting();
    // Used up here, so one signal gives one restart.
    ArcherCanShoot = false;
  }
}

void archer::StartActionThrowGrenade() {
  currentAction = &archer::ActionThrowGrenade;
  // Cleared before the routine starts, because ThrowGrenade spawns nothing while this is set.
  grenadeThrown = false;
  if (_activateShootOverride) StartRoutine(ThrowGrenade());
  SetParticlesEmission(true);
}

void archer::ActionThrowGrenade() {
  engine::Animation* anim = _animation.Get();
  // The end of the throw clip leads into shooting, not idle.
  if (!anim || !anim->isPlaying()) {
    SetParticlesEmission(true);
    StartActionShooting();
    ArcherCanShoot = false;
  }
}

void archer::StartActionIdle() {
  currentAction = &archer::ActionIdle;
  if (BaseCharacter* unit = _character.Get()) unit->StartIdleAnimationAction();
  SetParticlesEmission(false);
}

void archer::ForceStopShooting() {
  if (updateAction == &archer::UpdateByStates) StartActionIdle();
  // Needed for the animator mode; in the state mode StartActionIdle has already asked for it.
  SetParticlesEmission(false);
}

// ---- Shots ----------------------------------------------------------------------------------

engine::GameObject* archer::CreateProjectile() {
  const auto tpl = arrow.Get();
  if (!tpl) return nullptr;
  engine::Transform* at = arrowSpawner.Get();
  const engine::Vector3 p = at ? at->position() : transform().position();
  const engine::Quaternion q = at ? at->rotation() : transform().rotation();
  engine::GameObject* shot = engine::Instantiate(*tpl, p, q);
  if (!shot) return nullptr;
  // Only the newest projectile is remembered, so one made while another waits for a target takes
  // over the pending launch.
  currentArrow = shot;
  if (auto* a = shot->GetComponent<Arrow>()) a->arrowOwner = &gameObject();
  return shot;
}

void archer::ShootVisualArrow() {
  // A controller switched off (a soldier that fell back) no longer fires from its clip events.
  if (!enabled()) return;
  FaceTarget();
  if (!arrow.empty()) {
    if (engine::GameObject* shot = CreateProjectile()) {
      BaseCharacter* unit = _character.Get();
      if (auto* a = shot->GetComponent<Arrow>(); a && unit) a->IsEnemy = unit->IsEnemy();
      launchPending = true;
      // The cooldown is set here but not tested: a clip event is not held back by it, yet it holds
      // back the Shoot routine for the next 0.45 s.
      nextShotTime = LevelTime() + kShotCooldown;
    }
  }
  SetParticlesEmission(true);
}

engine::Routine archer::Shoot() {
  shooting = true;
  FaceTarget();
  // A shot at 2.0 s blocks this until just after 2.45 s. The turn, the particles and the wait
  // below still happen without a projectile.
  if (!arrow.empty() && LevelTime() > nextShotTime) {
    if (engine::GameObject* shot = CreateProjectile()) {
      // The launcher's side, not the template's: a projectile must never hit its own army.
      BaseCharacter* unit = _character.Get();
      if (auto* a = shot->GetComponent<Arrow>(); a && unit) a->IsEnemy = unit->IsEnemy();
      nextShotTime = LevelTime() + kShotCooldown;
      launchPending = true;
    }
  }
  SetParticlesEmission(true);
  co_await engine::Wait(kShotSeconds);
  shooting = false;
}

engine::Vector3 archer::LaunchForce(float distance, float height) {
  // A target 10 away and 2 higher gives 120 + 90 = 210 up and 550 forward. One 10 away and 3 lower
  // gives 120 - 135 = -15, a slight downward push.
  return {0, distance * kLiftPerDistance + height * kLiftPerHeight, distance * kPushPerDistance};
}

void archer::LateUpdate() {
  if (!arrow.empty() && arrowSpawner && launchPending) Launch();
}

void archer::Launch() {
  BaseCharacter* unit = _character.Get();
  engine::Transform* target = unit ? unit->currentTarget.Get() : nullptr;
  engine::GameObject* shot = currentArrow.Get();
  // Without a target the projectile waits; the next late frame tries again.
  if (!target || !shot || !arrowSpawner) return;
  const engine::Vector3 here = transform().position();
  targetDistance = engine::math::Distance(here, target->position());
  // The force is in the controller's own axes, so its forward part reaches the target only because
  // FaceTarget turned the controller when the shot was made.
  const engine::Vector3 f = transform().TransformDirection(LaunchForce(targetDistance, target->position().y - here.y));
  if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->AddForce(f, engine::ForceMode::Force);
  // Cleared even if the projectile has no rigid body, so the force is given at most once and
  // LateUpdate stops trying.
  launchPending = false;
}

engine::Routine archer::ThrowGrenade() {
  shooting = true;
  BaseCharacter* unit = _character.Get();
  hasLastTarget = false;
  if (engine::Transform* t = unit ? unit->currentTarget.Get() : nullptr) {
    FaceTarget();
    // Remembered in case the target is gone after the wind-up; the throw then goes to where it
    // stood.
    lastTargetPosition = t->position();
    hasLastTarget = true;
  }
  SetParticlesEmission(false);
  co_await engine::Wait(kThrowWindUp);

  if (!grenadeThrown) {
    engine::Transform* from = _grenadePos.Get();
    engine::GameObject* g = ResourceSpawner::Spawn(kGrenadePath, from ? from->position() : transform().position());
    if (g) {
      // Fetched again, since the character and its target may have changed or gone during the 0.6
      // s wait.
      unit = _character.Get();
      if (auto* grenade = g->GetComponent<Grenade>(); grenade && unit) grenade->IsEnemy = unit->IsEnemy();
      const int n = engine::Random::Range(700, 999);
      engine::Vector3 dir = transform().forward();
      if (engine::Transform* t = unit ? unit->currentTarget.Get() : nullptr) dir = t->position() - transform().position();
      else if (hasLastTarget) dir = lastTargetPosition - transform().position();
      // With no target at all it is lobbed straight ahead, never at the world's origin.
      if (engine::math::SqrMagnitude(dir) < 1e-8f) dir = transform().forward();
      // Unit length makes the random number alone set the strength, so a far target gets no harder
      // throw than a near one.
      dir = engine::math::Normalized(dir);
      if (auto* body = g->GetComponent<engine::Rigidbody>()) body->AddForce(dir * static_cast<float>(n));
    }
    // Set even if nothing was spawned, so the throw counts as done either way.
    grenadeThrown = true;
    co_await engine::Wait(kThrowFollowThrough);
  }
  // A full throw holds the flag for about 1.6 s: 0.6 s of wind-up and 1 s after the release.
  shooting = false;
}

void archer::Reflect(engine::Reflector<archer>& r) {
  // All five steps that currentAction and updateAction are set to in this class are named here,
  // for both modes.
  engine::StepNames<archer>::Name("ActionIdle", &archer::ActionIdle);
  engine::StepNames<archer>::Name("ActionShooting", &archer::ActionShooting);
  engine::StepNames<archer>::Name("ActionThrowGrenade", &archer::ActionThrowGrenade);
  engine::StepNames<archer>::Name("UpdateByStates", &archer::UpdateByStates);
  engine::StepNames<archer>::Name("UpdateByAnimationCycle", &archer::UpdateByAnimationCycle);
  r.Live("shooting", &archer::shooting)
      .Live("currentAction", &archer::currentAction)
      .Live("updateAction", &archer::updateAction)
      .Live("animator", &archer::animator)
      .Live("currentArrow", &archer::currentArrow)
      .Live("launchPending", &archer::launchPending)
      .Live("targetDistance", &archer::targetDistance)
      .Live("nextShotTime", &archer::nextShotTime)
      .Live("nextParticlesTime", &archer::nextParticlesTime)
      .Live("grenadeThrown", &archer::grenadeThrown)
      .Live("lastTargetPosition", &archer::lastTargetPosition)
      .Live("hasLastTarget", &archer::hasLastTarget);
  r.Field("arrow", &archer::arrow)
      .Field("arrowSpawner", &archer::arrowSpawner)
      .Field("animationArrow", &archer::animationArrow)
      .Field("_animation", &archer::_animation)
      .Field("_character", &archer::_character)
      .Field("_particles", &archer::_particles)
      .Field("_muzzleFlash", &archer::_muzzleFlash)
      .Field("_grenadePos", &archer::_grenadePos)
      .Field("_activateShootOverride", &archer::_activateShootOverride)
      .Field("_shootAngle", &archer::_shootAngle)
      .Field("_shootForceMultiplier", &archer::_shootForceMultiplier)
      .Field("_defaultShootForce", &archer::_defaultShootForce)
      .Field("_projectileVariableSpeed", &archer::_projectileVariableSpeed)
      .Field("_projectileVariableAngle", &archer::_projectileVariableAngle);
  r.Method("ShootVisualArrow", &archer::ShootVisualArrow)
      .Method("StartActionThrowGrenade", &archer::StartActionThrowGrenade)
      .Method("ForceShootParticles", &archer::ForceShootParticles)
      .Method("ForceStopShooting", &archer::ForceStopShooting);
}

}  // namespace game
