// The projectile: burst check, contact handling, trail, hit effect and splash damage.
#include "game/units/Arrow.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/GameModel.h"
#include "game/presentation/DestroyAfterTime.h"
#include "game/presentation/GameSounds.h"
#include "game/units/BaseCharacter.h"

namespace game {

namespace {
// A road item that blows up when touched; reached by message so this folder does not depend on
// the scenery's class.
constexpr const char* kRoadItemTag = "RoadItem";
}  // namespace

// Level time, the same clock Update compares with: a projectile started at 12 bursts once the
// level time passes 22.
void Arrow::Start() { spawnTime = engine::Time::timeSinceLevelLoad(); }

// Also runs for a projectile stuck in a unit, so that one too ends by age or by sinking below the
// floor height.
void Arrow::Update() {
  if (burst_) return;
  const bool low = transform().position().y < _floorExplodeHeight;
  if (low || engine::Time::timeSinceLevelLoad() > spawnTime + kLifeSeconds) Burst();
}

// The trail is detached first so that it does not go down with the projectile, and the effect and
// splash use the position while the object still stands. After a hit that stuck, the steps already
// done skip themselves through their own guards.
void Arrow::Burst() {
  DetachParticles();
  SpawnHitEffect();
  ApplySplashDamage();
  burst_ = true;
  world().Destroy(&gameObject());
  PlayExplosion();
}

void Arrow::OnTriggerEnter(engine::Collider* other) {
  if (!other || burst_) return;
  engine::GameObject& o = other->gameObject();
  // Sent before the hitGround and owner tests, so a projectile that has already hit still sets off
  // road items.
  if (o.CompareTag(kRoadItemTag)) o.SendMessage("OnExplode");
  if (hitGround) return;
  if (&o == arrowOwner.Get()) return;
  if (o.CompareTag("Enemy") || o.CompareTag("Tank")) {
    // Stops the body and takes it out of the physics motion, so that a stuck projectile follows
    // its new parent.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
      body->SetVelocity(engine::Vector3(0));
      body->isKinematic = true;
    }
    // Comes before the parenting below, so the trail stays at the point of impact and is not
    // carried along by the unit.
    DetachParticles();
    ApplySplashDamage();
    SpawnHitEffect();
    if (!_destroyOnEnemyCollision) {
      // Sticks in the unit and moves with it; its burst check keeps running.
      transform().SetParent(&o.transform(), true);
      PlayExplosion();
      return;
    }
    // Burst's remaining steps; trail, splash and effect were handled above.
    burst_ = true;
    world().Destroy(&gameObject());
    PlayExplosion();
    return;
  }
  Burst();
}

void Arrow::DetachParticles() {
  engine::GameObject* trail = _detachableParticles.Get();
  if (!trail) return;
  trail->transform().SetParent(nullptr, true);
  trail->AddComponent<DestroyAfterTime>();
  for (engine::ParticleSystem* ps : trail->GetComponentsInChildren<engine::ParticleSystem>(true))
    ps->SetEmissionEnabled(false);
  // Once left behind the trail is no longer the projectile's.
  _detachableParticles = nullptr;
}

// A hit above 4.5 without an air effect falls back to the ordinary one. The flag is set only once
// an effect exists, so with neither template hitGround stays false.
void Arrow::SpawnHitEffect() {
  if (hitGround) return;
  const engine::Vector3 p = transform().position();
  const engine::Template* fx = nullptr;
  if (p.y > kAirHitHeight && _hitFxInAir) fx = _hitFxInAir.Get().get();
  else if (_hitFx) fx = _hitFx.Get().get();
  if (!fx) return;
  engine::Instantiate(*fx, p, engine::math::Identity());
  hitGround = true;
}

void Arrow::ApplySplashDamage() {
  if (!_splashDamage || splashDealt_) return;
  splashDealt_ = true;
  const int n = static_cast<int>(GameModel::PlayerTroops.size());
  // Scales tank damage only, by the player's troop count whichever side fired. The tests are
  // independent and multiply: below both low thresholds an enemy shot gets 0.25 * 0.15 = 0.0375
  // and a player's shot 2.5 * 4.5 = 11.25.
  float a = _baseDamage;
  if (IsEnemy) {
    if (n < GameModel::fewTroopsThreshold) a *= 0.25f;
    if (n < GameModel::veryFewTroopsThreshold) a *= 0.15f;
    if (n > GameModel::manyTroopsThreshold) a *= 3.f;
  } else {
    if (n < GameModel::fewTroopsThreshold) a *= 2.5f;
    if (n < GameModel::veryFewTroopsThreshold) a *= 4.5f;
  }
  // A copy of the opposing side's list, so the loop does not depend on changes to the original.
  const UnitObjectList targets = IsEnemy ? GameModel::deployedUnitTargets : GameModel::enemyTroopObjects;
  const engine::Vector3 here = transform().position();
  for (const auto& entry : targets) {
    engine::GameObject* go = entry.Get();
    if (!go) continue;
    // Written as a negation so that a distance that is not a number is skipped too; a unit exactly
    // at the radius is also left out.
    if (!(engine::math::Distance(go->transform().position(), here) < _splashDamageRadius)) continue;
    auto* unit = go->GetComponent<BaseCharacter>();
    if (!unit) continue;
    // Plain subtractions: the unit notices at its own next check.
    if (unit->IsTank) unit->lives -= a * static_cast<float>(engine::Random::Range(6, 13));
    else unit->lives -= _splashDamageAmount * engine::Random::Value() * 1.3f;
  }
}

void Arrow::PlayExplosion() {
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlayExplosion();
}

void Arrow::Reflect(engine::Reflector<Arrow>& r) {
  // State that changes in flight, kept apart from the authored fields. splashDealt_ and burst_
  // carry the once-only rules.
  r.Live("hitGround", &Arrow::hitGround)
      .Live("spawnTime", &Arrow::spawnTime)
      .Live("splashDealt_", &Arrow::splashDealt_)
      .Live("burst_", &Arrow::burst_);
  r.Field("arrowOwner", &Arrow::arrowOwner)
      .Field("IsEnemy", &Arrow::IsEnemy)
      .Field("_destroyOnEnemyCollision", &Arrow::_destroyOnEnemyCollision)
      .Field("_hitFx", &Arrow::_hitFx)
      .Field("_hitFxInAir", &Arrow::_hitFxInAir)
      .Field("_detachableParticles", &Arrow::_detachableParticles)
      .Field("_splashDamage", &Arrow::_splashDamage)
      .Field("_splashDamageRadius", &Arrow::_splashDamageRadius)
      .Field("_splashDamageAmount", &Arrow::_splashDamageAmount)
      .Field("_baseDamage", &Arrow::_baseDamage)
      .Field("_floorExplodeHeight", &Arrow::_floorExplodeHeight);
}

}  // namespace game
