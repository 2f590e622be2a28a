// One object of several, at random.
#include "game/presentation/SpaceshipVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// Hides every listed object at start, then activates one drawn at random. The hiding must come
// first, or it would undo the choice; if the drawn entry is unset, none is shown.
void SpaceshipVisuals::Reflect(engine::Reflector<SpaceshipVisuals>& r) { r.Field("_ships", &SpaceshipVisuals::_ships); }

void SpaceshipVisuals::Start() {
  if (_ships.empty()) return;
  for (const auto& ship : _ships)
    if (engine::GameObject* o = ship.Get()) o->SetActive(false);
  if (engine::GameObject* shown =
          _ships[static_cast<size_t>(Draws(*this).Index(static_cast<int>(_ships.size())))].Get())
    shown->SetActive(true);
}

}  // namespace game
