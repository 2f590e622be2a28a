// Music holder.
#include "game/presentation/CreateMusic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/ResourceSpawner.h"

namespace game {

void CreateMusic::Reflect(engine::Reflector<CreateMusic>&) {}

void CreateMusic::Start() {
  engine::GameObject* music = world().Find(kMusicName);
  engine::Debug::Log(std::string("music == null = ") + (music ? "False" : "True"));
  if (!music) {
    music = ResourceSpawner::Spawn(kMusicPath, transform().position(), engine::math::Identity());
    if (!music) return;
    music->name = kMusicName;
  }
  // While it hangs under a holder the music goes with the holder's scene; only the army battle's
  // reload takes it out first, and a music object at the root keeps itself across the load.
  music->transform().SetParent(&transform());
  music->transform().SetLocalPosition(engine::Vector3(0));
}

}  // namespace game
