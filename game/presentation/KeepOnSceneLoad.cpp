// Keeping an object across scene loads.
#include "game/presentation/KeepOnSceneLoad.h"

#include "engine/core/GameObject.h"

namespace game {

void KeepOnSceneLoad::Reflect(engine::Reflector<KeepOnSceneLoad>&) {}

void KeepOnSceneLoad::Awake() { gameObject().KeepOnLoad(); }

}  // namespace game
