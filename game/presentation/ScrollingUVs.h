// Scrolls a texture of its renderer's material (tank tracks, water, conveyor belts).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace game {

class ScrollingUVs : public engine::Component {
 public:
  int materialIndex = 0;
  engine::Vector2 uvAnimationRate{1, 0};  ///< texture widths per second
  std::string textureName = "_MainTex";
  engine::Vector2 uvOffset{0, 0};
  engine::Ref<engine::Renderer> targetRenderer;  ///< the object's own, found at start

  void Start() override;
  void LateUpdate() override;
  static void Reflect(engine::Reflector<ScrollingUVs>& r);
};

}  // namespace game
