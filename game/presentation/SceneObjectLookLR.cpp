// Object mirroring by destination.
#include "game/presentation/SceneObjectLookLR.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void SceneObjectLookLR::Reflect(engine::Reflector<SceneObjectLookLR>& r) { r.Field("_agent", &SceneObjectLookLR::_agent); }

// Facing by the agent's destination waits until the scene has run a second, so units placed at load
// keep the side they were authored with until they have been given somewhere to go.
void SceneObjectLookLR::Update() {
  if (engine::Time::timeSinceLevelLoad() <= 1.f) return;
  engine::NavMeshAgent* agent = _agent.Get();
  if (!agent) return;
  const bool left = agent->destination().x < transform().position().x;
  transform().SetLocalScale(engine::Vector3(left ? 1.f : -1.f, 1.f, 1.f));
}

}  // namespace game
