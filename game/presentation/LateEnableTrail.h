// Shows a projectile's renderer and trail a moment after start, so the trail does not streak from the spawn point.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class LateEnableTrail : public engine::Component {
 public:
  engine::Ref<engine::TrailRenderer> _trailRenderer;
  engine::Ref<engine::Renderer> _renderer;
  float _delay = 0.15f;  ///< seconds after start

  void Start() override;
  void EnableTrail();
  static void Reflect(engine::Reflector<LateEnableTrail>& r);
};

}  // namespace game
