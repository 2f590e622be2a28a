// Sprite mirroring by destination, reversed.
#include "game/presentation/HeadLookA.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void HeadLookA::Reflect(engine::Reflector<HeadLookA>& r) {
  r.Field("_agent", &HeadLookA::_agent).Field("_spriteRenderer", &HeadLookA::_spriteRenderer);
}

// Facing by the agent's destination waits until the scene has run a second, so units placed at load
// keep the side they were authored with until they have been given somewhere to go.
void HeadLookA::Update() {
  if (engine::Time::timeSinceLevelLoad() <= 1.f) return;
  engine::NavMeshAgent* agent = _agent.Get();
  engine::SpriteRenderer* sprite = _spriteRenderer.Get();
  if (!agent || !sprite) return;
  sprite->flipX = agent->destination().x < transform().position().x;
}

}  // namespace game
