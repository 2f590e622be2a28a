// The charge's fuse, effect, sound and damage table.
#include "game/units/Grenade.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"
#include "game/battle/ResourceSpawner.h"
#include "game/presentation/GameSounds.h"
#include "game/units/BaseCharacter.h"

namespace game {

// Takes a charge from fuse to burst: Update burns the timer, and GoOff spawns the effect, plays a
// sound, scales the damage by the player's troop count and hits the opposing side's units in
// reach. ExplodeL only moves the timer and swaps the effect path, so the burst itself still comes
// from Update. exploded_ keeps the burst to one run. IsEnemy must be set before then, because it
// picks both the scaling and the target list.
void Grenade::ExplodeL() {
  timer = 10;
  explosionPath = explosionPathL;
}

// Gives the charge its whole fuse again rather than setting it off. A burst that has happened
// stays done, and an effect path changed by ExplodeL is kept.
void Grenade::Explode() { timer = 0; }

void Grenade::Update() {
  if (exploded_) return;
  timer += engine::Time::deltaTime();
  if (timer > _timerMax || transform().position().y < kFloorHeight) GoOff();
}

void Grenade::GoOff() {
  exploded_ = true;
  const engine::Vector3 here = transform().position();
  // Comes after any change by ExplodeL, so high up the air effect replaces the large one too.
  if (here.y > kAirHeight) explosionPath = explosionPathAir;
  ResourceSpawner::Spawn(explosionPath, here);

  // A scene without a sound bank stays silent rather than failing.
  if (GameSounds* sounds = GameSounds::Instance.Get()) {
    if (_playExplSound) sounds->PlayExplosion();
    else sounds->PlayRifleSound(WeaponSoundType::MP5K);
  }

  const int n = static_cast<int>(GameModel::PlayerTroops.size());
  if (IsEnemy) {
    // The factors stack: a count below both low thresholds turns a multiplier of 1 into 0.25 *
    // 0.15 = 0.0375 here, or 1.5 * 2.5 = 3.75 for a player's charge.
    if (n < GameModel::fewTroopsThreshold) damageMultiplier *= 0.25f;
    if (n < GameModel::veryFewTroopsThreshold) damageMultiplier *= 0.15f;
    if (n > GameModel::manyTroopsThreshold) damageMultiplier *= 3.f;
  } else {
    if (n < GameModel::fewTroopsThreshold) damageMultiplier *= 1.5f;
    if (n < GameModel::veryFewTroopsThreshold) damageMultiplier *= 2.5f;
  }

  // Damage may kill and unlist units: walk a copy.
  const UnitObjectList targets = IsEnemy ? GameModel::deployedUnitTargets : GameModel::enemyTroopObjects;
  int hits = 0;
  for (const auto& entry : targets) {
    engine::GameObject* go = entry.Get();
    if (!go) continue;
    if (!(engine::math::Distance(go->transform().position(), here) < kRadius)) continue;
    auto* unit = go->GetComponent<BaseCharacter>();
    if (!unit) continue;
    float m = damageMultiplier;
    if (!unit->IsTank) {
      // The soldier rate stays in the field, so tanks later in the same burst take it too.
      damageMultiplier = 6;
      m = 6;
    }
    // For an enemy charge whose multiplier is still 1, a tank takes 21.1 and a soldier 6 * 1.1 =
    // 6.6.
    const float perUnit = unit->IsTank ? (IsEnemy ? 21.1f : 20.1f) : (IsEnemy ? 1.1f : 2.1f);
    unit->GrenadeDamage(m * perUnit);
    ++hits;
  }
  engine::Debug::Log("GRENADE BURST: " + gameObject().name + (IsEnemy ? " (enemy)" : " (player)") + " hit " +
                     std::to_string(hits));
  world().Destroy(&gameObject());
}

void Grenade::Reflect(engine::Reflector<Grenade>& r) {
  r.Live("timer", &Grenade::timer)
      .Live("exploded_", &Grenade::exploded_);
  r.Field("explosionPath", &Grenade::explosionPath)
      .Field("explosionPathAir", &Grenade::explosionPathAir)
      .Field("explosionPathL", &Grenade::explosionPathL)
      .Field("IsEnemy", &Grenade::IsEnemy)
      .Field("_timerMax", &Grenade::_timerMax)
      .Field("damageMultiplier", &Grenade::damageMultiplier)
      .Field("_playExplSound", &Grenade::_playExplSound)
      .Field("_extraTankDamage", &Grenade::_extraTankDamage);
  r.Method("ExplodeL", &Grenade::ExplodeL).Method("Explode", &Grenade::Explode);
}

}  // namespace game
