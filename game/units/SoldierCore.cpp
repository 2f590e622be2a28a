// The foot units' shared core: attack choice and animation, damage, throw, reload, death, the
// won battle and the wizard's skeletons.
#include "game/units/SoldierCore.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/battle/Manager.h"
#include "game/battle/ResourceSpawner.h"
#include "game/campaign/UnitColors.h"
#include "game/presentation/DestroyAfterTime.h"
#include "game/presentation/GameSounds.h"
#include "game/units/Character.h"
#include "game/units/RagdollController.h"

namespace game {

namespace {
// A ranged soldier attacked from nearer than this retreats; farther it may throw a grenade.
constexpr float kCloseRange = 15.f;
// The blood of a death without blood points appears this far above the soldier.
constexpr float kBloodHeight = 2.f;

std::string WithLevelTime(const char* label) {
  std::ostringstream s;
  s << label << engine::Time::timeSinceLevelLoad();
  return s.str();
}

// May be null when no GameSounds instance exists, so each caller tests the result and stays silent
// without one.
GameSounds* Sounds() { return GameSounds::Instance.Get(); }
}  // namespace

// Either a clip player or at least one Animator among the children is enough. With neither, inert_
// makes Update skip both state calls, though the lives check still runs, so an inert unit can be
// killed.
bool SoldierCore::ValidateTemplate() {
  if (_animation || !gameObject().GetComponentsInChildren<engine::Animator>().empty()) return true;
  engine::Debug::LogError("Soldier '" + name() + "': no clip player (_animation) and no animator; the unit stays inert");
  inert_ = true;
  return false;
}

// The list of animators is rebuilt from empty, so a second call does not double it. Missing
// children leave their references null, and the code that uses them tests for that.
void SoldierCore::FindParts() {
  animators.clear();
  for (engine::Animator* a : gameObject().GetComponentsInChildren<engine::Animator>()) animators.emplace_back(a);
  health = nullptr;
  healthbar = nullptr;
  if (engine::Transform* h = transform().Find("Health")) {
    // The health display starts hidden. The bar is looked up under this child, so a Healthbar
    // placed elsewhere in the unit is not found.
    health = &h->gameObject();
    if (engine::Transform* bar = h->Find("Healthbar")) healthbar = &bar->gameObject();
    h->gameObject().SetActive(false);
  }
  selectedObject = nullptr;
  if (engine::Transform* s = transform().Find("selected object")) {
    selectedObject = &s->gameObject();
    s->gameObject().SetActive(false);
  }
  // The slider's full mark is whatever lives holds at this moment, so this must run before the
  // unit takes damage.
  if (engine::GameObject* bar = healthbar.Get())
    if (auto* slider = bar->GetComponent<engine::Slider>()) slider->SetMaxValue(lives);
  if (engine::Transform* d = transform().Find("dust")) dustParticles = d->gameObject().GetComponent<engine::ParticleSystem>();
}

// The order matters: the model's base height is read before it is changed, and FindParts fills
// animators and the dust before SetIsAttacking and SetDustActive use them. Both state pointers are
// set to ActionNone because Update calls through them without a null check.
void SoldierCore::StartUpCore() {
  // The pick is made once at start-up and overwrites the template's RUNNING, so the unit keeps one
  // gait. An empty list leaves the template's clip name in place.
  if (!_walkingAnimNames.empty())
    RUNNING = _walkingAnimNames[engine::Random::Range(0, static_cast<int>(_walkingAnimNames.size()) - 1)];
  // Captured before UpdateModelHeight moves the model. Reading it afterwards could take in the
  // 0.25 lift, and GetModelHeight would then add the lift a second time.
  _animatorStartY = _animation ? _animation->transform().localPosition().y : 0.f;
  UpdateModelHeight();
  SetParticlesEmission(false);
  animationAction = &SoldierCore::ActionNone;
  // About half the soldiers stand still to shoot and the rest keep moving. The random draw comes
  // first in the expression, so one number is drawn even when the template flag already decides
  // the result.
  stopsWhenShoots = engine::Random::Value() > 0.5f || _alwaysStopsWhenShoots;
  SubscribeEvents();
  currentAction = &SoldierCore::ActionNone;
  // Only enemies are recoloured. Every listed renderer shares the one material, and a unit without
  // an enemy material keeps its own look.
  if (_isEnemy && _useEnemyMaterials) {
    if (auto material = _enemyMaterial.Get())
      for (const auto& r : _renderers)
        if (engine::Renderer* renderer = r.Get()) renderer->SetSharedMaterial(material);
  }
  selected = false;
  if (!agent) agent = GetComponent<engine::NavMeshAgent>();
  FindParts();
  // Taken from the same untouched lives value that FindParts gave the health slider.
  startLives = lives;
  if (wizard) StartRoutine(SummonSkeletons());
  SetIsAttacking(false);
  PlayAnimation(IDLE);
  if (dustParticles) SetDustActive(false);
}

// A unit that has left the navigation mesh cannot move, so it dies here instead of running. On
// false the caller must not go on setting up the run, because Death has already taken the unit out
// of its lists.
bool SoldierCore::EnterRunning() {
  isThrowingGrenade = false;
  if (!AgentOnMesh()) {
    Death();
    return false;
  }
  SetWalkSound(true);
  ResumeAgent();
  // AgentOnMesh has just shown that agent is set, hence the direct access without another null
  // test.
  agent->speed = runSpeed;
  // This points to a virtual method, so the call in Update reaches the derived unit's own version.
  currentAction = &SoldierCore::ActionRunningToOpponent;
  // Skipped when the unit is already running. Otherwise each new decision to run would restart the
  // clip at another random time and the legs would jump.
  if (animationAction != &SoldierCore::RunningAnimationAction) StartRunningAnimationAction();
  if (dustParticles) SetDustActive(true);
  PlayAnimation(RUNNING);
  SetIsAttacking(false);
  return true;
}

// The bar looks at the camera's position mirrored through the unit. With the unit at x = 10 and
// the camera at x = 4, the point is 2 * 10 - 4 = 16, on the far side. Without a main camera the
// bar keeps its last rotation.
void SoldierCore::TurnHealthBar() {
  if (engine::GameObject* h = health.Get())
    if (engine::Camera* cam = engine::Camera::main())
      h->transform().LookAt(2.f * transform().position() - cam->transform().position());
}

// An enemy idles when the player loses, while a player's unit goes through OnBattleOver when the
// player wins and has its behaviour removed. Each handler is a pair of object and method, so
// UnsubscribeEvents has to name the same pairs; an event added here needs its counterpart there.
void SoldierCore::SubscribeEvents() {
  if (_isEnemy) {
    GameModel::AddEnemyAttackListener(engine::EventHandler::Of<BaseCharacter>(this, &BaseCharacter::RecieveCommandAttack));
    GameModel::AddBattleLostListener(engine::EventHandler::Of<SoldierCore>(this, &SoldierCore::StopAndIdle));
  } else {
    GameModel::AddPlayerAttackListener(engine::EventHandler::Of<BaseCharacter>(this, &BaseCharacter::RecieveCommandAttack));
    GameModel::AddPlayerHaltListener(engine::EventHandler::Of<SoldierCore>(this, &SoldierCore::StopAndIdle));
    GameModel::AddBattleWonListener(engine::EventHandler::Of<SoldierCore>(this, &SoldierCore::OnBattleOver));
  }
  subscribed_ = true;
}

// Asks for the removal of both sides' handlers, five in all, although SubscribeEvents adds two for
// an enemy and three for any other unit.
void SoldierCore::UnsubscribeEvents() {
  // Same events, same handlers as subscribed, whatever the side flag says by now.
  GameModel::RemoveEnemyAttackListener(engine::EventHandler::Of<BaseCharacter>(this, &BaseCharacter::RecieveCommandAttack));
  GameModel::RemoveBattleLostListener(engine::EventHandler::Of<SoldierCore>(this, &SoldierCore::StopAndIdle));
  GameModel::RemovePlayerAttackListener(engine::EventHandler::Of<BaseCharacter>(this, &BaseCharacter::RecieveCommandAttack));
  GameModel::RemovePlayerHaltListener(engine::EventHandler::Of<SoldierCore>(this, &SoldierCore::StopAndIdle));
  GameModel::RemoveBattleWonListener(engine::EventHandler::Of<SoldierCore>(this, &SoldierCore::OnBattleOver));
  subscribed_ = false;
}

void SoldierCore::OnDisable() {
  // The flag keeps a disable that comes before start-up, or a second disable, from removing
  // handlers that were not added.
  if (subscribed_) UnsubscribeEvents();
}

// Each frame runs the behaviour state first, then the animation state, then the lives check. The
// state methods change the two pointers themselves, so a switch made in currentAction already
// decides which animation state runs in the same frame.
void SoldierCore::Update() {
  // Death or the won battle has removed this behaviour; it only waits for the end of the frame.
  if (dead_ || destroyRequested()) return;
  if (!inert_) {
    (this->*currentAction)();
    // A state can end the unit, for example when EnterRunning finds it off the mesh and calls
    // Death. The second state must then not run, since it could start another clip over the death
    // clip.
    if (dead_ || destroyRequested()) return;
    (this->*animationAction)();
    if (dead_ || destroyRequested()) return;
  }
  // Damage is only subtracted from lives elsewhere, and this is where it turns into death. The
  // limit is 1 and not 0, so a unit left with 0.5 lives dies.
  if (lives < 1) Death();
}

// False also when the agent is missing or already destroyed, so callers need no null test of their
// own.
bool SoldierCore::AgentOnMesh() const {
  const engine::NavMeshAgent* a = agent.Get();
  return a && a->isOnNavMesh();
}

void SoldierCore::StopAgent() {
  if (engine::NavMeshAgent* a = agent.Get()) a->SetIsStopped(true);
}

void SoldierCore::ResumeAgent() {
  if (engine::NavMeshAgent* a = agent.Get()) a->SetIsStopped(false);
}

void SoldierCore::StopAgentForAttack() { StopAgent(); }

// The target's height is replaced by the unit's own, so the unit turns about the vertical axis and
// does not tip toward a higher or lower target.
void SoldierCore::TurnToTarget() {
  engine::Transform* t = currentTarget.Get();
  if (!t) return;
  engine::Vector3 p = t->position();
  p.y = transform().position().y;
  // Two units at the same spot give no direction to look in. The limit is a squared length, so
  // 1e-8 stands for a distance of 0.0001.
  if (engine::math::SqrMagnitude(p - transform().position()) > 1e-8f) transform().LookAt(p);
}

// ---- Attack choice --------------------------------------------------------------------------

void SoldierCore::StartAttack() {
  // Picks one form of attack and enters the matching state: a unit without a ranged part goes
  // straight to the shoot animation, while one with it may crouch, shoot or throw a grenade.
  SetWalkSound(false);
  // Counted for every attack, including those of units without a ranged part. The count is not
  // tested here, so the decision to reload has to be made by the caller.
  AmmoCurrent -= 1;
  RangedAttackBase* archer = _archer.Get();
  if (!archer) {
    StartShootAnimation();
    currentAction = &SoldierCore::ActionAttacking;
    StopAgentForAttack();
    return;
  }
  // The stance is drawn again for each attack. A unit that cannot crouch to attack skips the draw
  // and keeps whatever _isCrouching already holds.
  if (_canCrouchAttack) {
    if (engine::Random::Value() > 0.5f) {
      _isCrouching = true;
      StartCrouchAttackAnimation();
    } else {
      _isCrouching = false;
    }
  }
  if (!_isCrouching && currentTarget) {
    // Beyond 15 a standing unit shoots whatever the draw. At a distance of 10 a draw of 0.7
    // shoots, while 0.3 throws a grenade if the unit can.
    const bool shoot = engine::Random::Value() > 0.5f || DistanceTo(*currentTarget) > kCloseRange;
    if (shoot) {
      StartShootAnimation();
    } else if (_canThrowGrenade) {
      isThrowingGrenade = true;
      StartThrowGrenadeAnimation();
      StopAgentForAttack();
    }
  }
  // A crouching unit stops even if its own draw in StartUpCore made it a moving shooter.
  if (stopsWhenShoots || _isCrouching) StopAgentForAttack();
  // This method only sets isThrowingGrenade. EnterRunning clears it, so the throw stays the
  // current choice until the unit runs again.
  currentAction = isThrowingGrenade ? &SoldierCore::ActionThrowGrenade : &SoldierCore::ActionAttacking;
  if (RangedAttackBase* a = _archer.Get(); a && !isThrowingGrenade) a->ForceShootParticles();
}

// ---- Attack animations ----------------------------------------------------------------------

void SoldierCore::StartShootAnimation() {
  // The four attack starts share this pattern: set the animation state, mark the unit as
  // attacking, and switch the particles on after _particlesDelay so that they can match the moment
  // of the strike in the clip.
  animationAction = &SoldierCore::ShootAnimationAction;
  IsAttacking = true;
  // The method is asked for by text, so the string must stay equal to the name registered in
  // Reflect.
  Invoke("EnableParticlesEmission", _particlesDelay);
  if (RangedAttackBase* a = _archer.Get()) {
    a->ArcherCanShoot = true;
  } else if (_animation) {
    // With two or more names a random one is played directly and ATTACKING is left alone. A list
    // of one falls to ATTACKING, which takes its value from the list only when OnAttackCycle runs.
    if (_attackingAnimNames.size() > 1)
      PlayStateClip(_attackingAnimNames[engine::Random::Index(static_cast<int>(_attackingAnimNames.size()))]);
    else
      PlayStateClip(ATTACKING);
  }
}

void SoldierCore::StartCrouchAttackAnimation() {
  animationAction = &SoldierCore::CrouchAttackAnimationAction;
  IsAttacking = true;
  Invoke("EnableParticlesEmission", _particlesDelay);
  if (RangedAttackBase* a = _archer.Get()) a->ArcherCanShoot = true;
  // CROUCH_SHOOT is empty unless the template names a clip, in which case the current pose is
  // kept.
  if (engine::Animation* anim = _animation.Get(); anim && !CROUCH_SHOOT.empty()) anim->Play(CROUCH_SHOOT);
}

void SoldierCore::StartThrowGrenadeAnimation() {
  animationAction = &SoldierCore::ThrowGrenadeAnimationAction;
  IsAttacking = true;
  Invoke("EnableParticlesEmission", _particlesDelay);
  if (RangedAttackBase* a = _archer.Get()) a->StartActionThrowGrenade();
  // ActionThrowGrenade waits for this clip to end, so its length decides how long the throw holds
  // the unit in place.
  if (engine::Animation* anim = _animation.Get()) anim->Play(THROW_GRENADE);
}

void SoldierCore::StartAttackAnimation() {
  animationAction = &SoldierCore::AttackAnimationAction;
  IsAttacking = true;
  Invoke("EnableParticlesEmission", _particlesDelay);
  if (RangedAttackBase* a = _archer.Get()) a->ArcherCanShoot = true;
  if (_animation) PlayStateClip(ATTACKING);
  if (engine::ParticleSystem* dust = dustParticles.Get(); dust && dust->isPlaying()) dust->Stop();
}

// Repeats the attack for as long as this state lasts: it does nothing while the clip plays, then
// counts the cycle and starts the next one. A unit without a clip player has no cycles here.
void SoldierCore::AttackAnimationAction() {
  if (_debug) engine::Debug::Log(WithLevelTime("AttackAnimationAction"));
  engine::Animation* anim = _animation.Get();
  if (!anim || anim->isPlaying()) return;
  // Must come before the clip is started, because it may choose a new ATTACKING for the coming
  // cycle.
  OnAttackCycle();
  PlayStateClip(ATTACKING);
  if (RangedAttackBase* a = _archer.Get(); a && !isThrowingGrenade) {
    a->ForceShootParticles();
    PlayAttackSound();
  }
  Invoke("EnableParticlesEmission", _particlesDelay);
}

void SoldierCore::CrouchAttackAnimationAction() {
  if (_debug) engine::Debug::Log(WithLevelTime("CrouchAttackAnimationAction"));
  engine::Animation* anim = _animation.Get();
  if (animators.empty() && anim && !anim->isPlaying() && !_archer) Invoke("EnableParticlesEmission", _particlesDelay);
}

void SoldierCore::OnAttackCycle() {
  PlayAttackSound();
  // The count is raised at the end of this method, so the first call sees 0 and leaves the weapon
  // clean, and the second sees 1 and bloodies it.
  if (attackCount > 0) {
    if (RandomSprite* weapon = _randomMeleeWeapon.Get()) weapon->SetBloody();
    for (const auto& m : _bloodyMeleeMeshes)
      if (BloodyMesh* mesh = m.Get()) mesh->SetBloody();
  }
  if (!_attackingAnimNames.empty())
    ATTACKING = _attackingAnimNames[engine::Random::Index(static_cast<int>(_attackingAnimNames.size()))];
  attackCount += 1;
}

// Brings the animation state in line with the stance. The comparisons keep the clip from
// restarting on every call. A standing unit that began with StartShootAnimation is in another
// state, so the first call here moves it on to the repeating attack.
void SoldierCore::AttackAnimationUpkeep() {
  if (_isCrouching && animationAction != &SoldierCore::CrouchAttackAnimationAction) StartCrouchAttackAnimation();
  if (!_isCrouching && animationAction != &SoldierCore::AttackAnimationAction) StartAttackAnimation();
}

void SoldierCore::StartRunningAnimationAction() {
  _debugText = "StartRunningAnimationAction";
  animationAction = &SoldierCore::RunningAnimationAction;
  // Animators take precedence: when there are any, clearing their attack flag is enough here, and
  // the clip player is started only for units without them.
  if (!animators.empty()) {
    for (const auto& a : animators)
      if (engine::Animator* an = a.Get()) an->SetBool(ATTACKING, false);
  } else if (engine::Animation* anim = _animation.Get()) {
    anim->Play(RUNNING);
    // Only the look: runners out of step with each other.
    anim->SetTime(RUNNING, world().presentationRandom().Range(0.f, 1.f));
  }
  SetParticlesEmission(false);
  IsAttacking = false;
  if (engine::ParticleSystem* dust = dustParticles.Get(); dust && !dust->isPlaying()) dust->Play();
}

void SoldierCore::StartIdleAnimationAction() {
  SetParticlesEmission(false);
  animationAction = &SoldierCore::IdleAnimationAction;
  // A unit with animators goes through PlayAnimation, which leaves an idle clip alone if it is
  // already playing. Otherwise PlayStateClip decides, and derived kinds may override that.
  if (!animators.empty()) {
    SetIsAttacking(false);
    PlayAnimation(IDLE);
  } else if (_animation) {
    PlayStateClip(IDLE);
  }
  if (engine::ParticleSystem* dust = dustParticles.Get(); dust && dust->isPlaying()) dust->Stop();
  IsAttacking = false;
}

void SoldierCore::PlayAnimation(const std::string& clipName) {
  engine::Animation* anim = _animation.Get();
  // Several clip names are empty by default, and an empty one leaves the current clip running.
  if (!anim || clipName.empty()) return;
  // A clip that has run out plays again: a one-clip attack cycle repeats instead of asking for
  // its attack sound every frame.
  if (anim->currentClip() == clipName && anim->isPlaying()) return;
  anim->Play(clipName);
}

void SoldierCore::PlayStateClip(const std::string& clip) {
  if (engine::Animation* anim = _animation.Get()) anim->Play(clip);
}

// Does nothing for a unit without animators, so the shared states can call it for either kind of
// model.
void SoldierCore::SetIsAttacking(bool on) {
  for (const auto& a : animators)
    if (engine::Animator* an = a.Get()) an->SetBool(ATTACKING, on);
}

// Emission is the switch, not playback. Play is called for both values, so the systems keep
// running with emission off and particles already in the air can live out their time.
void SoldierCore::SetParticlesEmission(bool on) {
  for (const auto& p : _particles) {
    if (engine::ParticleSystem* ps = p.Get()) {
      ps->SetEmissionEnabled(on);
      ps->Play();
    }
  }
}

void SoldierCore::SetWalkSound(bool on) {
  // The walking sound is optional, so a unit without a source simply makes none.
  engine::AudioSource* source = _walkAudioSource.Get();
  if (!source) return;
  if (!on) {
    source->Stop();
    return;
  }
  source->Play();
  if (auto clip = source->clip.Get()) {
    // Footsteps of a squad should not start in step; sound variety only.
    source->SetTime(world().presentationRandom().Range(0.f, std::max(0.f, clip->length - 0.01f)));
  }
}

// Start-up hides the whole dust object and EnterRunning shows it. After that, the attack and idle
// states only stop the particles and leave the object active.
void SoldierCore::SetDustActive(bool on) {
  if (engine::ParticleSystem* dust = dustParticles.Get()) dust->gameObject().SetActive(on);
}

void SoldierCore::PlayAttackSound() {
  if (GameSounds* s = Sounds()) s->PlayAttackSound(_attackSoundsGroupA, _attackSoundsPitch);
}

void SoldierCore::OnGoldMinerAttack() {
  if (SoundsGroup* g = _goldMiningSounds.Get()) g->PlayRandomSound();
}

void SoldierCore::OnSwordAttackSound() {
  if (GameSounds* s = Sounds()) s->PlaySwordSounds(transform().position());
}

// Moves only the model under the unit. The unit's own transform stays where it is, so navigation
// and distance checks are not affected by the lift.
void SoldierCore::UpdateModelHeight() {
  engine::Animation* anim = _animation.Get();
  if (!anim) return;
  engine::Transform& t = anim->transform();
  const engine::Vector3 lp = t.localPosition();
  t.SetLocalPosition({lp.x, GetModelHeight(), lp.z});
}

// Strictly between the two z limits the model keeps its starting height, and elsewhere it stands
// 0.25 higher. With the defaults, z = 10 gives the starting height, while z = 1.8 and z = 30 give
// the raised one.
float SoldierCore::GetModelHeight() const {
  const float z = transform().position().z;
  return (z > _pavementMin && z < _pavementMax) ? _animatorStartY : _animatorStartY + 0.25f;
}

void SoldierCore::UpdateCanSeeOpponent() {
  engine::Transform* target = currentTarget.Get();
  if (!target) {
    _canSeeOpponent = false;
    return;
  }
  // The line starts at the unit's own position if no raycast point is set. It ends 5 above the
  // target's position, and any hit on the way counts as a blocked view.
  const engine::Vector3 from = _raycastPoint ? _raycastPoint->position() : transform().position();
  _canSeeOpponent = !engine::Physics::Linecast(from, target->position() + engine::Vector3(0, 5, 0));
}

void SoldierCore::StoreStartPosition() { startPosition = transform().position(); }

// Does not kill by itself; the lives check in Update does that. The flag is set only when this
// damage takes lives below 1, and Death then uses it to throw the ragdoll.
void SoldierCore::GrenadeDamage(float amount) {
  lives -= amount;
  if (lives < 1) _grenadeDeath = true;
}

// ---- Damage ---------------------------------------------------------------------------------

float SoldierCore::DamageFactorAgainst(const BaseCharacter& target) const {
  // A target type missing from the table counts as 1. The army size factors multiply one another:
  // with the player below both thresholds, an enemy's factor is 0.5 * 0.25 = 0.125 and a player
  // unit's is 1.5 * 2.5 = 3.75. From 11 troops on, the enemy gets 2.25 and the player 0.85.
  float f = _unitDamageFactors.Contains(target.UnitType) ? _unitDamageFactors.Factor(target.UnitType) : 1.f;
  const int n = static_cast<int>(GameModel::PlayerTroops.size());
  // The player's army size steers both sides: a small army hits harder and is hit softer.
  if (_isEnemy) {
    if (n < GameModel::fewTroopsThreshold) f *= 0.5f;
    if (n < GameModel::veryFewTroopsThreshold) f *= 0.25f;
    if (n >= 11) f *= 2.25f;
  } else {
    if (n < GameModel::fewTroopsThreshold) f *= 1.5f;
    if (n < GameModel::veryFewTroopsThreshold) f *= 2.5f;
    if (n >= 11) f *= 0.85f;
  }
  return f;
}

// Meant to be called once per frame, since the amount is scaled by the frame time. With damage 10,
// a factor of 1.5 and a frame of 0.02 seconds, the target loses 0.3 lives. A target that is gone
// or is no character takes nothing.
void SoldierCore::DealAttackDamage() {
  engine::Transform* t = currentTarget.Get();
  if (!t) return;
  BaseCharacter* target = t->gameObject().GetComponent<BaseCharacter>();
  if (!target) return;
  // A plain subtraction: the target notices at its own next check.
  target->lives -= DamageFactorAgainst(*target) * (engine::Time::deltaTime() * damage);
}

// ---- Throw and reload -----------------------------------------------------------------------

void SoldierCore::ActionThrowGrenade() {
  // Holds the unit in the throw, turning with its target, until the clip has ended. Without a clip
  // player the throw ends on its first frame.
  actionTimer += engine::Time::deltaTime();
  _debugText = "ActionThrowGrenade";
  TurnToTarget();
  engine::Animation* anim = _animation.Get();
  if (!anim || !anim->isPlaying()) {
    StartRunToOpponent();
    actionTimer = 0;
  }
}

void SoldierCore::StartReloading() {
  // A unit that needs no reload gets its ammunition back at once and stays in its current state.
  // Otherwise it stops, and ActionReloading sends it running again when the clip ends.
  if (_needsReload) {
    StopAgent();
    animationAction = &SoldierCore::ReloadAnimationAction;
    if (engine::Animation* anim = _animation.Get()) anim->Play(_isCrouching ? CROUCH_RELOAD : RELOAD);
    currentAction = &SoldierCore::ActionReloading;
  }
  AmmoCurrent = AmmoMaxCount;
}

void SoldierCore::ActionReloading() {
  engine::Animation* anim = _animation.Get();
  // A missing clip player counts as a finished clip, so such a unit cannot get stuck in the
  // reload.
  const bool playing = anim && anim->isPlaying();
  _debugText = std::string("ActionReloading isPlaying=") + (playing ? "True" : "False");
  actionTimer += engine::Time::deltaTime();
  if (!playing) {
    AmmoCurrent = AmmoMaxCount;
    StartRunToOpponent();
  }
}

// ---- Death and the end of a battle ----------------------------------------------------------

void SoldierCore::Death() {
  // An off-mesh death and the lives check can fall in one frame; one body, one kill.
  if (dead_) return;
  // Set before the effects and the hook below, so a call to Death from any of them returns at
  // once.
  dead_ = true;
  SetWalkSound(false);
  engine::Transform& self = transform();
  const engine::Vector3 position = self.position();

  engine::Vector3 bloodPosition = position + engine::Vector3(0, kBloodHeight, 0);
  if (!_bloodPoints.empty()) {
    // One of the wounds is chosen at random. If that reference is empty, the default place above
    // the unit stays in force.
    const int i = engine::Random::Range(0, static_cast<int>(_bloodPoints.size()) - 1);
    if (engine::Transform* p = _bloodPoints[i].Get()) bloodPosition = p->position();
  }
  // A missing effect is logged by the spawner; the death goes on without it.
  if (_useBlood) {
    if (_bloodTemplate.empty()) ResourceSpawner::Spawn("Game/BloodRedDarker", bloodPosition);
    else ResourceSpawner::Spawn(_bloodTemplate.path(), bloodPosition, self.rotation());
  }

  // Called while the unit is still in its side's list, so an override sees the army as it was
  // before this death.
  BeforeDeathBookkeeping();
  engine::Debug::Log("DEATH " + name() + (_isEnemy ? " (enemy)" : " (player)"));
  // Allies are tested first because they have their own list; otherwise they would fall through to
  // one of the other branches. Only enemies raise the kill count.
  if (IsAlly()) {
    GameModel::UnregisterDeployedUnit(&self);
  } else if (_isEnemy) {
    Manager::enemiesKilled += 1;
    GameModel::UnregisterEnemyTroop(&self);
  } else {
    GameModel::UnregisterPlayerUnit(&self);
  }

  // The unit ends in one of three ways: a ragdoll takes its place at once, its own body plays a
  // death clip and goes later, or it simply disappears.
  if (!_ragdollTemplate.empty()) {
    // The height comes from the model, not the unit, because UpdateModelHeight may have lifted the
    // model by 0.25 and the ragdoll should appear where the visible body was.
    const float y = _animation ? _animation->transform().position().y : position.y;
    engine::GameObject* ragdoll =
        ResourceSpawner::Spawn(_ragdollTemplate.path(), {position.x, y, position.z}, self.rotation());
    // Only the body's own controller throws it; a body without one falls where it lies.
    if (ragdoll && _grenadeDeath)
      if (auto* controller = ragdoll->GetComponent<RagdollController>()) controller->AddExplosiveForce();
    if (ragdoll) DressRagdoll(*ragdoll);
    // The unit is removed even when the ragdoll could not be spawned.
    world().Destroy(&gameObject());
    return;
  }
  if (!DEATH.empty()) {
    // The order counts: the agent is stopped while it still exists and is then removed, so nothing
    // steers the body during its death clip.
    if (AgentOnMesh()) StopAgent();
    if (engine::NavMeshAgent* a = agent.Get()) world().Destroy(a);
    if (engine::Animation* anim = _animation.Get()) anim->Play(DEATH);
    gameObject().AddComponent<DestroyAfterTime>()->TimerMax = DeathBodySeconds();
    // Only the behaviour goes here. The object must stay to show the clip, and the
    // DestroyAfterTime just added removes it later.
    world().Destroy(this);
    return;
  }
  world().Destroy(&gameObject());
}

// The body that falls wears the soldier's side colour, body mesh and material.
void SoldierCore::DressRagdoll(engine::GameObject& ragdoll) const {
  if (auto* colors = ragdoll.GetComponent<UnitColors>()) colors->IsEnemy = _isEnemy;
  // Only the index is handed over, so the soldier's and the ragdoll's lists must hold the same
  // meshes in the same order. The same goes for the materials below.
  if (const SetRandomSkinnedMesh* mine = _setRandomSkinnedMesh.Get())
    if (auto* its = ragdoll.GetComponent<SetRandomSkinnedMesh>()) its->SetSkinnedMesh(mine->Index);
  if (const SetRandomMaterial* mine = _setRandomMaterials.Get())
    if (auto* its = ragdoll.GetComponent<SetRandomMaterial>()) its->SetMaterial(mine->Index);
}

void SoldierCore::OnBattleOver() {
  // A body still playing its death clip must not be put back into the idle pose.
  if (dead_) return;
  SetParticlesEmission(false);
  // The pose has to be complete before this method ends, because the behaviour is then marked for
  // removal and Update returns early from that point on.
  StartIdleAnimationAction();
  SetIsAttacking(false);
  PlayAnimation(IDLE);
  if (AgentOnMesh()) StopAgent();
  currentAction = &SoldierCore::ActionNone;
  if (RangedAttackBase* a = _archer.Get()) {
    // Shooting is stopped before the ranged part is removed, while it can still end its own
    // effects.
    a->ForceStopShooting();
    world().Destroy(a);
  }
  // Removing the behaviour runs the disable handler, which takes the event handlers away.
  world().Destroy(this);
}

void SoldierCore::DelayedAttackStart() {
  // No soldier operation bears this name: the skeleton fights through its own start-up.
  Invoke("OnAttackStart", 0.1f);
}

// ---- Wizard ---------------------------------------------------------------------------------

engine::Routine SoldierCore::SummonSkeletons() {
  // Runs beside the frame states. One summoning takes about 5 seconds when there are skeletons to
  // raise: 0.5 to begin, 4 shared among them and 0.5 to finish. Then comes a pause of
  // newSkeletonsWaitTime.
  if (engine::ParticleSystem* fx = spawnEffect.Get()) fx->Stop();
  for (;;) {
    engine::Animator* first = animators.empty() ? nullptr : animators.front().Get();
    // Without an animator the wizard counts as not attacking.
    const bool attacking = first && first->GetBool("Attacking");
    // Fighting comes before summoning. With an attack under way or a target in reach, the wizard
    // waits a full pause and then looks again.
    const bool targetNear = currentTarget && DistanceTo(*currentTarget) < minAttackDistance;
    if (attacking || targetNear) {
      co_await engine::Wait(newSkeletonsWaitTime);
      continue;
    }
    isSummoning = true;
    // Nothing in this routine starts the agent again; that happens when the unit next enters a
    // state that calls ResumeAgent, such as EnterRunning.
    StopAgent();
    if (first) first->SetBool("Spawning", true);
    co_await engine::Wait(0.5);
    if (engine::ParticleSystem* fx = spawnEffect.Get()) fx->Play();
    for (int i = 0; i < skeletonAmount; ++i) {
      SpawnSkeleton();
      // The 4 seconds are divided evenly, so 8 skeletons appear 0.5 seconds apart. With an amount
      // of 0 the loop body does not run and no division takes place.
      co_await engine::Wait(4.0 / skeletonAmount);
    }
    if (engine::ParticleSystem* fx = spawnEffect.Get()) fx->Stop();
    co_await engine::Wait(0.5);
    isSummoning = false;
    // Fetched again because the animator may have been destroyed during the waits, which would
    // leave the earlier plain pointer dangling.
    first = animators.empty() ? nullptr : animators.front().Get();
    if (first) first->SetBool("Spawning", false);
    co_await engine::Wait(newSkeletonsWaitTime);
  }
}

void SoldierCore::SpawnSkeleton() {
  if (skeleton.empty()) return;
  // Without a spawn point the skeleton rises where the wizard stands.
  const engine::Vector3 at = _skeletonSpawnPos ? _skeletonSpawnPos->position() : transform().position();
  engine::GameObject* s = ResourceSpawner::Spawn(skeleton.path(), at);
  if (!s) return;
  s->transform().SetLocalScale({1.7f, 1.7f, 1.7f});
  // The skeleton joins its side's list at once, so a player's skeleton can count toward the army
  // size that DamageFactorAgainst reads.
  if (_isEnemy) GameModel::RegisterCastleEnemy(&s->transform());
  else GameModel::RegisterPlayerUnit(&s->transform());
  if (Character* c = s->GetComponent<Character>()) {
    c->DelayedAttackStart();
    // Before the skeleton starts, so its start-up sees the enemy side.
    if (_isEnemy) c->SetIsEnemy();
  }
}

// ---- Reflection -----------------------------------------------------------------------------

void SoldierCore::Reflect(engine::Reflector<SoldierCore>& r) {
  r.Field("damage", &SoldierCore::damage)
      .Field("minAttackDistance", &SoldierCore::minAttackDistance)
      .Field("selected", &SoldierCore::selected)
      .Field("wizard", &SoldierCore::wizard)
      .Field("spawnEffect", &SoldierCore::spawnEffect)
      .Field("skeleton", &SoldierCore::skeleton)
      .Field("skeletonAmount", &SoldierCore::skeletonAmount, engine::Between(0, 50))
      .Field("newSkeletonsWaitTime", &SoldierCore::newSkeletonsWaitTime)
      .Field("_attackingAnimNames", &SoldierCore::_attackingAnimNames)
      .Field("_walkingAnimNames", &SoldierCore::_walkingAnimNames)
      .Field("_enemyMaterial", &SoldierCore::_enemyMaterial)
      .Field("_renderers", &SoldierCore::_renderers)
      .Field("_isArmy", &SoldierCore::_isArmy)
      .Field("_goldMiningSounds", &SoldierCore::_goldMiningSounds)
      .Field("_skeletonSpawnPos", &SoldierCore::_skeletonSpawnPos)
      .Field("_useEnemyMaterials", &SoldierCore::_useEnemyMaterials)
      .Field("_animation", &SoldierCore::_animation)
      .Field("_debug", &SoldierCore::_debug)
      .Field("_archer", &SoldierCore::_archer)
      .Field("_particles", &SoldierCore::_particles)
      .Field("_particlesDelay", &SoldierCore::_particlesDelay)
      .Field("_ragdollTemplate", &SoldierCore::_ragdollTemplate)
      .Field("_bloodTemplate", &SoldierCore::_bloodTemplate)
      .Field("_unitDamageFactors", &SoldierCore::_unitDamageFactors)
      .Field("_useBlood", &SoldierCore::_useBlood)
      .Field("_attackSoundsGroupA", &SoldierCore::_attackSoundsGroupA)
      .Field("_attackSoundsPitch", &SoldierCore::_attackSoundsPitch)
      .Field("_bloodyMeleeMeshes", &SoldierCore::_bloodyMeleeMeshes)
      .Field("_randomMeleeWeapon", &SoldierCore::_randomMeleeWeapon)
      .Field("_setRandomSkinnedMesh", &SoldierCore::_setRandomSkinnedMesh)
      .Field("_setRandomMaterials", &SoldierCore::_setRandomMaterials)
      .Field("_canCrouchAttack", &SoldierCore::_canCrouchAttack)
      .Field("_isCrouching", &SoldierCore::_isCrouching)
      .Field("_attackCooldownMax", &SoldierCore::_attackCooldownMax)
      .Field("_canThrowGrenade", &SoldierCore::_canThrowGrenade)
      .Field("_raycastPoint", &SoldierCore::_raycastPoint)
      .Field("_bloodPoints", &SoldierCore::_bloodPoints)
      .Field("_alwaysStopsWhenShoots", &SoldierCore::_alwaysStopsWhenShoots)
      .Field("AmmoMaxCount", &SoldierCore::AmmoMaxCount)
      .Field("AmmoCurrent", &SoldierCore::AmmoCurrent)
      .Field("_needsReload", &SoldierCore::_needsReload)
      .Field("_pavementMin", &SoldierCore::_pavementMin)
      .Field("_pavementMax", &SoldierCore::_pavementMax)
      .Field("_walkAudioSource", &SoldierCore::_walkAudioSource)
      .Field("RUNNING", &SoldierCore::RUNNING)
      .Field("ATTACKING", &SoldierCore::ATTACKING)
      .Field("IDLE", &SoldierCore::IDLE)
      .Field("THROW_GRENADE", &SoldierCore::THROW_GRENADE)
      .Field("RELOAD", &SoldierCore::RELOAD)
      .Field("CROUCH_RELOAD", &SoldierCore::CROUCH_RELOAD)
      .Field("DEATH", &SoldierCore::DEATH)
      .Field("CROUCH_WALK", &SoldierCore::CROUCH_WALK)
      .Field("CROUCH_IDLE", &SoldierCore::CROUCH_IDLE)
      .Field("CROUCH_SHOOT", &SoldierCore::CROUCH_SHOOT)
      .Field("castleStoppingDistance", &SoldierCore::castleStoppingDistance)
      .Field("addGold", &SoldierCore::addGold)
      .Field("attackTag", &SoldierCore::attackTag)
      .Field("attackCastleTag", &SoldierCore::attackCastleTag)
      .Field("_canCrouch", &SoldierCore::_canCrouch)
      .Field("_aimRotateAdjust", &SoldierCore::_aimRotateAdjust)
      .Field("_minCampTime", &SoldierCore::_minCampTime)
      .Field("_maxCampTime", &SoldierCore::_maxCampTime)
      .Field("_maxCampTimeCurrent", &SoldierCore::_maxCampTimeCurrent)
      .Field("_campTimer", &SoldierCore::_campTimer)
      .Field("_campCooldown", &SoldierCore::_campCooldown);
  using Steps = engine::StepNames<SoldierCore>;
  // A member function pointer carries no readable name, so each state that this class assigns to
  // currentAction or animationAction is given one here. A new state needs its own line.
  Steps::Name("ActionNone", &SoldierCore::ActionNone);
  Steps::Name("ActionRunningToOpponent", &SoldierCore::ActionRunningToOpponent);
  Steps::Name("ActionAttacking", &SoldierCore::ActionAttacking);
  Steps::Name("ActionRunningToCover", &SoldierCore::ActionRunningToCover);
  Steps::Name("ActionThrowGrenade", &SoldierCore::ActionThrowGrenade);
  Steps::Name("ActionReloading", &SoldierCore::ActionReloading);
  Steps::Name("AttackAnimationAction", &SoldierCore::AttackAnimationAction);
  Steps::Name("CrouchAttackAnimationAction", &SoldierCore::CrouchAttackAnimationAction);
  Steps::Name("IdleAnimationAction", &SoldierCore::IdleAnimationAction);
  Steps::Name("RunningAnimationAction", &SoldierCore::RunningAnimationAction);
  Steps::Name("ShootAnimationAction", &SoldierCore::ShootAnimationAction);
  Steps::Name("ThrowGrenadeAnimationAction", &SoldierCore::ThrowGrenadeAnimationAction);
  Steps::Name("ReloadAnimationAction", &SoldierCore::ReloadAnimationAction);
  // These values are set while the unit lives. _animatorStartY, _canSeeOpponent and
  // _currentCrouchCover belong here too, although the header declares them among the template
  // fields.
  r.Live("currentAction", &SoldierCore::currentAction)
      .Live("animationAction", &SoldierCore::animationAction)
      .Live("actionTimer", &SoldierCore::actionTimer)
      .Live("attackCooldownTimer", &SoldierCore::attackCooldownTimer)
      .Live("runSpeed", &SoldierCore::runSpeed)
      .Live("startPosition", &SoldierCore::startPosition)
      .Live("isThrowingGrenade", &SoldierCore::isThrowingGrenade)
      .Live("stopsWhenShoots", &SoldierCore::stopsWhenShoots)
      .Live("attackCount", &SoldierCore::attackCount)
      .Live("animators", &SoldierCore::animators)
      .Live("dustParticles", &SoldierCore::dustParticles)
      .Live("isSummoning", &SoldierCore::isSummoning)
      .Live("_animatorStartY", &SoldierCore::_animatorStartY)
      .Live("_canSeeOpponent", &SoldierCore::_canSeeOpponent)
      .Live("_currentCrouchCover", &SoldierCore::_currentCrouchCover)
      .Live("inert_", &SoldierCore::inert_)
      .Live("dead_", &SoldierCore::dead_)
      .Live("subscribed_", &SoldierCore::subscribed_)
      .Presentation("_debugText", &SoldierCore::_debugText);
  // EnableParticlesEmission is started by text through Invoke, so renaming it here without
  // changing those calls would break the delayed particles.
  r.Method("StartAttack", &SoldierCore::StartAttack)
      .Method("StartReloading", &SoldierCore::StartReloading)
      .Method("StartRunToOpponent", &SoldierCore::StartRunToOpponent)
      .Method("StartRunToCover", &SoldierCore::StartRunToCover)
      .Method("StopAndIdle", &SoldierCore::StopAndIdle)
      .Method("Death", &SoldierCore::Death)
      .Method("OnBattleOver", &SoldierCore::OnBattleOver)
      .Method("DelayedAttackStart", &SoldierCore::DelayedAttackStart)
      .Method("EnableParticlesEmission", &SoldierCore::EnableParticlesEmission)
      .Method("StoreStartPosition", &SoldierCore::StoreStartPosition)
      .Method("PlayAttackSound", &SoldierCore::PlayAttackSound)
      .Method("OnGoldMinerAttack", &SoldierCore::OnGoldMinerAttack)
      .Method("OnSwordAttackSound", &SoldierCore::OnSwordAttackSound)
      .Method("GrenadeDamage", &SoldierCore::GrenadeDamage)
      .Method("SetIsArmy", &SoldierCore::SetIsArmy);
}

}  // namespace game
