// The battlefield's navigation mesh after the scenery.
#include "game/presentation/BattlefieldNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"

namespace game {

void BattlefieldNavigation::Reflect(engine::Reflector<BattlefieldNavigation>& r) {
  r.Field("_settleTime", &BattlefieldNavigation::_settleTime)
      .Method("BuildNavMesh", &BattlefieldNavigation::BuildNavMesh);
}

// Without a walkable surface every build request of the generation is empty and costs nothing.
void BattlefieldNavigation::Awake() {
  if (buildEveryStep) return;
  for (engine::NavMeshSurface* surface : gameObject().GetComponents<engine::NavMeshSurface>())
    surface->SetEnabled(false);
}

void BattlefieldNavigation::Start() { Invoke("BuildNavMesh", _settleTime); }

void BattlefieldNavigation::BuildNavMesh() {
  for (engine::NavMeshSurface* surface : gameObject().GetComponents<engine::NavMeshSurface>())
    surface->SetEnabled(true);
}

}  // namespace game
