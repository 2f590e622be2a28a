// Random self-removal.
#include "game/presentation/DestroyRandom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace game {

// Makes a single draw at start and deletes when it exceeds 1 - _chance: a chance of 0.25 needs a
// draw above 0.75. The listed extras share that draw.
void DestroyRandom::Reflect(engine::Reflector<DestroyRandom>& r) {
  r.Field("_chance", &DestroyRandom::_chance).Field("_additional", &DestroyRandom::_additional);
}

void DestroyRandom::Start() {
  if (!(world().random().Value() > 1 - _chance)) return;
  world().Destroy(&gameObject());
  for (const auto& extra : _additional)
    if (engine::GameObject* o = extra.Get()) world().Destroy(o);
}

}  // namespace game
