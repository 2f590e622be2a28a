// Scenery set root.
#include "game/presentation/ObstacleGeneratorRoot.h"

#include "engine/core/GameObject.h"
#include "game/presentation/ObstaclesGenerator.h"

namespace game {

void ObstacleGeneratorRoot::Reflect(engine::Reflector<ObstacleGeneratorRoot>& r) {
  r.Field("BackgroundType", &ObstacleGeneratorRoot::BackgroundType).Method("Init", &ObstacleGeneratorRoot::Init);
}

void ObstacleGeneratorRoot::Init() {
  // Rows that are switched off are skipped. Calling this again for the same level is harmless,
  // since a row with nothing missing returns without scheduling anything.
  for (ObstaclesGenerator* row : gameObject().GetComponentsInChildren<ObstaclesGenerator>())
    if (row->isActiveAndEnabled()) row->Init();
}

}  // namespace game
