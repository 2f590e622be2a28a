// Tail pieces following a head.
#include "game/presentation/EnemyTail.h"

#include "engine/core/World.h"

namespace game {

void EnemyTail::Reflect(engine::Reflector<EnemyTail>& r) {
  r.Field("_head", &EnemyTail::_head).Field("_tailMain", &EnemyTail::_tailMain).Field("followDistance", &EnemyTail::followDistance);
}

// Authored under the head so one template holds the whole creature; from here on it trails behind.
void EnemyTail::Start() { transform().SetParent(nullptr, true); }

void EnemyTail::Update() {
  engine::Transform* head = _head.Get();
  if (!head) {
    world().Destroy(&gameObject());
    return;
  }
  EnemyTailMain* main = _tailMain.Get();
  if (!main) return;
  if (engine::math::Distance(transform().position(), head->position()) > followDistance && main->LastTailTime > 0.13f) {
    transform().SetPosition(head->position());
    main->LastTailTime = 0;
  }
}

}  // namespace game
