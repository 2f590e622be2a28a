// The walking bomb's proximity test and blast.
#include "game/units/ExplodeNearEnemy.h"

#include "engine/core/Math.h"
#include "game/battle/GameModel.h"
#include "game/units/Character.h"

namespace game {

void ExplodeNearEnemy::Update() {
  // A bomb goes off once: the carrier's body may linger after its death.
  if (exploded_) return;
  Character* carrier = _character.Get();
  if (!carrier || carrier->dead()) return;
  engine::Transform* target = carrier->currentTarget.Get();
  if (!target) return;
  if (engine::math::Distance(target->position(), transform().position()) < kRange) Explode();
}

void ExplodeNearEnemy::Explode() {
  exploded_ = true;
  const engine::Vector3 here = transform().position();
  if (const auto fx = _explosion.Get()) engine::Instantiate(*fx, here, engine::math::Identity());
  const UnitList troops = GameModel::PlayerTroops;
  for (size_t i = troops.size(); i-- > 0;) {
    engine::Transform* t = troops[i].Get();
    if (!t || !(engine::math::Distance(t->position(), here) < kRange)) continue;
    // A plain subtraction: the soldier dies at its own next check.
    if (auto* soldier = t->gameObject().GetComponent<Character>()) soldier->lives -= kDamage;
  }
  if (Character* carrier = _character.Get()) carrier->Death();
}

void ExplodeNearEnemy::Reflect(engine::Reflector<ExplodeNearEnemy>& r) {
  r.Live("exploded_", &ExplodeNearEnemy::exploded_);
  r.Field("_character", &ExplodeNearEnemy::_character).Field("_explosion", &ExplodeNearEnemy::_explosion);
}

}  // namespace game
