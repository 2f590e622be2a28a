// The extra turret's delayed shot.
#include "game/vehicles/AdditionalTurret.h"

#include "engine/core/Random.h"
#include "game/battle/ResourceSpawner.h"
#include "game/units/Grenade.h"

namespace game {

// Keeps one pending shot for the extra gun and sets it off after a random delay. OnFire stores the
// target and side in fireTarget and fireIsEnemy and schedules Fire by name; Fire reads both fields
// when it runs, not when it was ordered. SetTarget only steers the optional aiming component and
// does not touch the pending shot.
void AdditionalTurret::SetTarget(engine::Transform* target) {
  if (AISmoothLookAT* look = _aiLookAt.Get()) look->target = target;
}

void AdditionalTurret::OnFire(engine::Transform* target, bool isEnemy) {
  // A second order before the first shot replaces target and side for both.
  fireTarget = target;
  fireIsEnemy = isEnemy;
  // The string has to match the name Reflect registers for Fire. A draw of 0.8 delays the shot by
  // 0.4 s.
  Invoke("Fire", engine::Random::Value() * 0.5f);
}

void AdditionalTurret::Fire() {
  engine::Transform* target = fireTarget.Get();
  if (!target) return;
  // Only a turret without an aiming component checks kReach, measured from the front point or,
  // lacking one, from its own position.
  if (!_aiLookAt) {
    const engine::Transform* front = _frontPoint.Get();
    const engine::Vector3 from = front ? front->position() : transform().position();
    if (engine::math::Distance(from, target->position()) > kReach) return;
  }
  if (engine::ParticleSystem* flash = _muzzleFlash.Get()) {
    flash->gameObject().SetActive(true);
    flash->Play();
  }
  engine::GameObject* burst = ResourceSpawner::Spawn(_explosionPath, target->position());
  if (!burst) return;
  if (auto* g = burst->GetComponent<Grenade>()) {
    // The side is set before ExplodeL, so the grenade already has it when it goes off.
    g->IsEnemy = fireIsEnemy;
    g->ExplodeL();
  }
}

void AdditionalTurret::Reflect(engine::Reflector<AdditionalTurret>& r) {
  r.Live("fireTarget", &AdditionalTurret::fireTarget)
      .Live("fireIsEnemy", &AdditionalTurret::fireIsEnemy);
  r.Field("_aiLookAt", &AdditionalTurret::_aiLookAt)
      .Field("_frontPoint", &AdditionalTurret::_frontPoint)
      .Field("_muzzleFlash", &AdditionalTurret::_muzzleFlash)
      .Field("_explosionPath", &AdditionalTurret::_explosionPath);
  r.Method("Fire", &AdditionalTurret::Fire);
}

}  // namespace game
