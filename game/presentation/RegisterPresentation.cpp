// The component types of the presentation folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/SoundsGroup.h"

namespace game {

void RegisterPresentationTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<SoundsGroup>("SoundsGroup");
  r.Register<GameSounds>("GameSounds");
}

}  // namespace game
