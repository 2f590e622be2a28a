// Mirrors a sprite towards the side its navigation agent is heading to, for sprites drawn facing the other way.
#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class HeadLookA : public engine::Component {
 public:
  engine::Ref<engine::NavMeshAgent> _agent;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;

  void Update() override;
  static void Reflect(engine::Reflector<HeadLookA>& r);
};

}  // namespace game
