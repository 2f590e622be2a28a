// The energy ball's target, flight, strike and fading trail.
#include "game/units/EnergyBall.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "game/battle/GameModel.h"
#include "game/presentation/DestroyAfterTime.h"
#include "game/units/SoldierCore.h"

namespace game {

// Steers a ball toward one target chosen at the start, and ends it either with a strike that takes
// lives or by dissolving when the target is gone or time runs out. Update re-reads the target's
// position each frame, so the ball follows a moving unit but does not look for another. Both
// endings set gone_ before asking the world to destroy the object, and Update returns at once when
// gone_ is set.
void EnergyBall::Start() { FindTarget(); }

void EnergyBall::FindTarget() {
  const UnitObjectList& list = _isEnemy ? GameModel::playerUnitObjects : GameModel::castleEnemyUnits;
  const engine::Vector3 here = transform().position();
  float shortest = std::numeric_limits<float>::infinity();
  for (const auto& entry : list) {
    engine::GameObject* unit = entry.Get();
    if (!unit) continue;
    const float d = engine::math::Distance(unit->transform().position(), here);
    if (!(d < shortest)) continue;
    shortest = d;
    // A target already within reach is kept.
    engine::Transform* kept = target.Get();
    // Units listed at distances 1.5 and then 1 leave the first as target, although shortest has
    // already dropped to 1.
    if (kept && engine::math::Distance(kept->position(), here) <= 2) continue;
    target = &unit->transform();
  }
}

void EnergyBall::Update() {
  if (gone_) return;
  const float dt = engine::Time::deltaTime();
  timer += dt;
  engine::Transform* t = target.Get();
  if (!t || timer > kLifetime) {
    Dissolve();
    return;
  }
  const engine::Vector3 aim = t->position() + engine::Vector3(0, kAimHeight, 0);
  transform().SetPosition(engine::math::MoveTowards(transform().position(), aim, kSpeed * dt));
  if (!(engine::math::Distance(transform().position(), aim) < kArrival)) return;
  // A soldier whose component went at victory or death is left alone.
  if (auto* victim = t->gameObject().GetComponent<SoldierCore>(); victim && victim->Acting())
    victim->lives -= static_cast<float>(engine::Random::Range(0, kMaxDamage));
  // Reached whether or not a victim was found, so arrival ends the ball even when no lives are
  // taken.
  gone_ = true;
  world().Destroy(&gameObject());
}

void EnergyBall::Dissolve() {
  gone_ = true;
  for (engine::ParticleSystem* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    ps->SetEmissionEnabled(false);
    engine::GameObject& trail = ps->gameObject();
    if (!trail.GetComponent<DestroyAfterTime>()) trail.AddComponent<DestroyAfterTime>();
    // Leaving the ball's hierarchy lets the trail outlast the ball, which is destroyed below.
    trail.transform().SetParent(nullptr);
  }
  world().Destroy(&gameObject());
}

void EnergyBall::Reflect(engine::Reflector<EnergyBall>& r) {
  r.Live("timer", &EnergyBall::timer)
      .Live("target", &EnergyBall::target)
      .Live("gone_", &EnergyBall::gone_);
  r.Field("_isEnemy", &EnergyBall::_isEnemy).Method("SetIsEnemy", &EnergyBall::SetIsEnemy);
}

}  // namespace game
