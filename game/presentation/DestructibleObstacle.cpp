// Destructible scenery.
#include "game/presentation/DestructibleObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

// Swaps the obstacle for its wreck when something tagged "Tank" enters the trigger or when
// OnExplode is called directly. Both ways end in OnExplode, which holds the once-only guard,
// spawns the wreck and then deletes the obstacle.
void DestructibleObstacle::Reflect(engine::Reflector<DestructibleObstacle>& r) {
  r.Field("_destroyedTemplate", &DestructibleObstacle::_destroyedTemplate)
      .Field("isDestroyed", &DestructibleObstacle::isDestroyed)
      .Field("_setLocalScale", &DestructibleObstacle::_setLocalScale)
      .Method("OnExplode", &DestructibleObstacle::OnExplode)
      .Method("OnTriggerEnter", &DestructibleObstacle::OnTriggerEnter);
}

void DestructibleObstacle::OnTriggerEnter(engine::Collider* other) {
  if (other && !isDestroyed && other->gameObject().CompareTag("Tank")) OnExplode();
}

void DestructibleObstacle::OnExplode() {
  if (isDestroyed) return;
  isDestroyed = true;
  if (std::shared_ptr<const engine::Template> t = _destroyedTemplate.Get()) {
    engine::GameObject* wreck = engine::Instantiate(*t, transform().position(), transform().rotation());
    // Copies the local scale only; a scale that comes from the obstacle's parent is not carried
    // over.
    if (wreck && _setLocalScale) wreck->transform().SetLocalScale(transform().localScale());
  } else {
    // The key is the template path, so many obstacles sharing one missing template log a single
    // message, naming the first of them. The obstacle is still deleted.
    engine::Debug::LogOnce(
        "destructible:" + _destroyedTemplate.path(),
        "DestructibleObstacle on '" + name() + "': no destroyed version at '" + _destroyedTemplate.path() + "'");
  }
  world().Destroy(&gameObject());
}

}  // namespace game
