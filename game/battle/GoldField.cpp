// Scatters the gold pieces of a gold field.
#include "game/battle/GoldField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/battle/ResourceSpawner.h"

namespace game {

void GoldField::Start() {
  const engine::Vector3 centre = transform().position();
  // The two offsets are drawn separately, so pieces fill a square: with a radius of 20 one can
  // land about 28 from the centre, in a corner. Height stays the centre's.
  for (int i = 0; i < kPieces; ++i) {
    const float dx = engine::Random::Range(-_radius, _radius);
    const float dz = engine::Random::Range(-_radius, _radius);
    engine::GameObject* piece = ResourceSpawner::Spawn(kPieceTemplate, centre + engine::Vector3(dx, 0, dz));
    // Drawn before the null check, so a failed spawn does not change how many draws this loop
    // makes.
    const int degrees = engine::Random::Range(0, 359);
    if (piece) piece->transform().Rotate(engine::Vector3(0, 1, 0), static_cast<float>(degrees), engine::Space::World);
  }
}

void GoldField::Reflect(engine::Reflector<GoldField>& r) {
  r.Field("_isPlayerGold", &GoldField::_isPlayerGold).Field("_radius", &GoldField::_radius);
}

}  // namespace game
