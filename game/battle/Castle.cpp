// Castle collapse: wreck, explosion, victory flag, then the castle goes.
#include "game/battle/Castle.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/Manager.h"
#include "game/battle/ResourceSpawner.h"

namespace game {

void Castle::Reflect(engine::Reflector<Castle>& r) {
  r.Live("collapsed_", &Castle::collapsed_);
  r.Field("lives", &Castle::lives)
      .Field("size", &Castle::size)
      .Field("fracture", &Castle::fracture)
      .Field("_victoryOnDestroy", &Castle::_victoryOnDestroy);
}

void Castle::Update() {
  if (lives > 0 || collapsed_) return;
  Collapse();
}

void Castle::Collapse() {
  // Destroy waits for the end of the frame, so guard against a second collapse in between.
  collapsed_ = true;
  lives = 0;
  const engine::Vector3 position = transform().position();
  if (!fracture.empty()) {
    if (auto wreck = fracture.Get()) {
      // Gates are authored already turned in the wreck; every other castle's wreck follows its yaw.
      const bool upright = name() == "Castle gate" || name() == "1";
      const engine::Quaternion rotation =
          upright ? engine::math::Identity() : engine::math::Euler(0, transform().eulerAngles().y, 0);
      engine::Instantiate(*wreck, position, rotation);
    } else {
      engine::Debug::LogError("Castle '" + name() + "': no fracture template at '" + fracture.path() + "'");
    }
  }
  // A missing explosion is only a missing effect: the castle still falls and the battle goes on.
  ResourceSpawner::Spawn("Game/Explosion", position + engine::Vector3(0, 3, 0));
  if (_victoryOnDestroy && CompareTag("Enemy Castle")) Manager::victory = true;
  world().Destroy(&gameObject());
}

}  // namespace game
