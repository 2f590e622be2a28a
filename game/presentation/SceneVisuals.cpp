// The scene's visuals root.
#include "game/presentation/SceneVisuals.h"

#include "engine/core/GameObject.h"

namespace game {

void SceneVisuals::Start() { Instance = this; }

}  // namespace game
