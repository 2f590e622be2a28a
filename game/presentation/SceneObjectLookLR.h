// Mirrors its object left or right towards its navigation agent's destination.
#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

class SceneObjectLookLR : public engine::Component {
 public:
  engine::Ref<engine::NavMeshAgent> _agent;

  void Update() override;
  static void Reflect(engine::Reflector<SceneObjectLookLR>& r);
};

}  // namespace game
