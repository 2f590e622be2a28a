// The random star row.
#include "game/campaign/VictoryStars.h"

#include "engine/core/Random.h"

namespace game {

void VictoryStars::Reflect(engine::Reflector<VictoryStars>& r) { r.Field("_stars", &VictoryStars::_stars); }

void VictoryStars::Start() {
  const int count = static_cast<int>(_stars.size());
  // An empty row has no last index to draw; the range below would end at -1.
  if (count == 0) return;
  const int last = engine::Random::Range(0, count - 1);
  // The draw is an index, not a count: 0 shows one star, 2 shows the first three.
  for (int i = 0; i < count; ++i)
    if (engine::GameObject* star = _stars[static_cast<size_t>(i)].Get()) star->SetActive(i <= last);
}

}  // namespace game
