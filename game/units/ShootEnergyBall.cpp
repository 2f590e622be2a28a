// The energy-ball release.
#include "game/units/ShootEnergyBall.h"

#include "engine/core/Time.h"
#include "game/battle/ResourceSpawner.h"
#include "game/units/EnergyBall.h"

namespace game {

void ShootEnergyBall::Update() {
  timer += engine::Time::deltaTime();
  if (!(timer > kInterval)) return;
  timer = 0;
  // A carrier whose soldier went at victory or death releases nothing more.
  const SoldierCore* carrier = _character.Get();
  if (!carrier || !carrier->Acting()) return;
  engine::GameObject* ball = ResourceSpawner::Spawn("Game/" + _name, transform().position());
  if (!ball) return;
  if (carrier->gameObject().CompareTag("Enemy"))
    if (auto* b = ball->GetComponent<EnergyBall>()) b->SetIsEnemy();
}

void ShootEnergyBall::Reflect(engine::Reflector<ShootEnergyBall>& r) {
  r.Live("timer", &ShootEnergyBall::timer);
  r.Field("_character", &ShootEnergyBall::_character).Field("_name", &ShootEnergyBall::_name);
}

}  // namespace game
