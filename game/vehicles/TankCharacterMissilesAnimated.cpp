// The animated missile carrier's differences from the animated tank.
#include "game/vehicles/TankCharacterMissilesAnimated.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/ResourceSpawner.h"
#include "game/presentation/DestroyAfterTime.h"
#include "game/units/SoldierEjecting.h"
#include "game/vehicles/ScrollingPair.h"

namespace game {

namespace {
// Drives, fires and ends the animated missile carrier. A drive start picks a sideways and
// lengthwise run offset before the clip starts; halts and waits stop the agent, and a free way
// releases it. Shots come from Fire or from the attack animation, and both pass through
// OnForceShoot, so they share one cooldown and one tube index. Clip changes are spaced out by
// lastAnimationTime. Death leaves a hulk, a wreck with an ejected crew, or a timed death clip.
constexpr float kClipChangeGap = 0.6f;
constexpr float kCrewLift = 10;
}  // namespace

const VehicleRules& TankCharacterMissilesAnimated::Rules() const {
  static const VehicleRules rules = [] {
    VehicleRules r;
    r.startLogLine = nullptr;
    r.joinsVehicles = false;
    r.offMeshStart = OffMeshStart::CountThenDeath;
    r.steersOntoNearTarget = false;
    r.haltsForCloseTarget = false;
    r.firesOnlyInSight = true;
    r.sightFreeDistance = 45;
    r.deathNeedsPermission = true;
    return r;
  }();
  return rules;
}

void TankCharacterMissilesAnimated::OnKindStart() {
  // Without the random flag, stopsWhenShoots keeps the value it already has.
  if (stopsWhenShootsRandom) stopsWhenShoots = engine::Random::Value() > 0.5f;
}

void TankCharacterMissilesAnimated::SetTreadScrolling(bool on) { SetScrolling(_scrollingUVsA, _scrollingUVsB, on); }

void TankCharacterMissilesAnimated::PickRunOffset() {
  // Cleared first, so that both early returns leave the carrier without an offset.
  runOffset = engine::Vector3(0);
  if (!TurretAI) return;
  if (engine::Transform* near = NearTarget()) {
    const auto* unit = near->gameObject().GetComponent<BaseCharacter>();
    // A near target that is not a tank rules the offset out; having no near target at all does
    // not.
    if (!unit || !unit->IsTank) return;
  }
  float x = static_cast<float>(engine::Random::Range(-30, 29));
  const float z = static_cast<float>(engine::Random::Range(-200, 199));
  if (AreAlliesInFront()) {
    // Blocked: move aside, forwards for the enemy and backwards for the player, and drive through.
    const float d = static_cast<float>(engine::Random::Range(0, 99));
    // With x at -10 and d at 50 an enemy ends up at 40 and a player's carrier at -60.
    x += IsEnemy() ? d : -d;
    ignoreAlliesInFront = true;
  }
  runOffset = engine::Vector3(x, 0, z);
}

void TankCharacterMissilesAnimated::OnDriveStart() {
  // Runs before the base call so the offset is renewed at each drive start.
  PickRunOffset();
  AnimatedVehicle::OnDriveStart();
}

void TankCharacterMissilesAnimated::OnWayFree() {
  // Once 85 s of level time have passed, a draw above 0.7 drops the flag that PickRunOffset set;
  // until then it stays on.
  if (engine::Random::Value() > 0.7f && engine::Time::timeSinceLevelLoad() > kIgnoreFlagLifetime)
    ignoreAlliesInFront = false;
  AnimatedVehicle::OnWayFree();
  // HaltForShot and StartActionWaiting leave the agent stopped, so a free way has to release it.
  if (engine::NavMeshAgent* a = agent.Get()) a->SetIsStopped(false);
}

bool TankCharacterMissilesAnimated::MayChangeClip() const {
  // A safe play inside the gap is dropped, not queued: after a change at 10.0 s, one at 10.4 s
  // does nothing. Forced plays skip this test but restart the gap through OnClipChanged.
  return engine::Time::timeSinceLevelLoad() - lastAnimationTime > kClipChangeGap;
}

void TankCharacterMissilesAnimated::OnClipChanged() { lastAnimationTime = engine::Time::timeSinceLevelLoad(); }

void TankCharacterMissilesAnimated::OnForceShoot() {
  // A dying carrier fires no more, whatever its animation says.
  if (dead()) return;
  attackCooldownTimer = 0;
  shootingDuration = DrawShootingDuration();
  if (engine::ParticleSystem* fx = FiringParticles.Get()) fx->gameObject().SetActive(true);
  LaunchFromNextTube(_missileContainers, missileIndex, &gameObject(), AimTarget());
}

void TankCharacterMissilesAnimated::Fire() {
  // The tube is launched before the check below, so a missing effect or target costs only the
  // flash and the shell burst.
  OnForceShoot();
  engine::Transform* target = AimTarget();
  if (!FiringParticles || !target) return;
  PlayMuzzle();
  BurstAt(kShellBurst, *target);
}

void TankCharacterMissilesAnimated::HaltForShot() {
  if (engine::NavMeshAgent* a = agent.Get()) {
    a->SetIsStopped(true);
    a->speed = 0;
  }
  SetTreadScrolling(false);
  // A safe play, so a clip changed less than kClipChangeGap ago keeps running although the agent
  // has stopped.
  PlayAnimationSafe(IDLE);
}

bool TankCharacterMissilesAnimated::LeaveRemains() {
  // DestroyedTemplate decides first: if it is empty, _damagedStates is not looked at and only the
  // death clip remains.
  if (!DestroyedTemplate.empty()) {
    if (!_damagedStates.empty()) {
      LeaveHulkOrDestroyedTemplate(false);
    } else {
      LeaveWreck(DestroyedTemplate, kLargeExplosion, true);
      // The crew gets out only on this path; a carrier with damaged states ejects nobody.
      EjectCrew();
    }
    return true;
  }
  if (DEATH.empty()) return false;
  // It stays where it fell for its death clip; it has left every list, so nobody fights it.
  if (engine::NavMeshAgent* a = agent.Get()) a->speed = 0;
  if (engine::Animation* anim = _animation.Get()) anim->Play(DEATH);
  // The timer component removes the object after kDeathClipTime. The result is false because no
  // hulk or wreck took its place.
  gameObject().AddComponent<DestroyAfterTime>()->TimerMax = kDeathClipTime;
  return false;
}

void TankCharacterMissilesAnimated::EjectCrew() {
  const char* path = IsEnemy() ? "Units/SoldierPistolBEjectingEnemy" : "Units/SoldierPistolBEjecting";
  // The crew appears kCrewLift above the carrier's position, and its side is set after the spawn.
  engine::GameObject* crew = ResourceSpawner::Spawn(path, transform().position() + engine::Vector3(0, kCrewLift, 0));
  if (!crew) return;
  if (auto* ejecting = crew->GetComponent<SoldierEjecting>()) ejecting->IsEnemy = IsEnemy();
}

void TankCharacterMissilesAnimated::Reflect(engine::Reflector<TankCharacterMissilesAnimated>& r) {
  r.Live("lastAnimationTime", &TankCharacterMissilesAnimated::lastAnimationTime);
  r.Field("_missileContainers", &TankCharacterMissilesAnimated::_missileContainers)
      .Field("missileIndex", &TankCharacterMissilesAnimated::missileIndex)
      .Field("DEATH", &TankCharacterMissilesAnimated::DEATH)
      .Field("stopsWhenShootsRandom", &TankCharacterMissilesAnimated::stopsWhenShootsRandom)
      .Field("_scrollingUVsA", &TankCharacterMissilesAnimated::_scrollingUVsA)
      .Field("_scrollingUVsB", &TankCharacterMissilesAnimated::_scrollingUVsB);
  r.Method("OnForceShoot", &TankCharacterMissilesAnimated::OnForceShoot);
}

}  // namespace game
