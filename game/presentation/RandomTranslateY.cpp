// Random lift.
#include "game/presentation/RandomTranslateY.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// Start moves the object once by a distance drawn between _min and _max, adding to its authored
// position instead of replacing it.
void RandomTranslateY::Reflect(engine::Reflector<RandomTranslateY>& r) {
  r.Field("_min", &RandomTranslateY::_min).Field("_max", &RandomTranslateY::_max);
}

void RandomTranslateY::Start() { transform().Translate(engine::math::Up * Draws(*this).Range(_min, _max)); }

}  // namespace game
