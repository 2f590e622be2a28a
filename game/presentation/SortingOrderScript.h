// Draws sprites further right on top, by adding the whole-number x position to a base order.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SortingOrderScript : public engine::Component {
 public:
  int sortingOrder = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  ///< the object's own, found at start

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<SortingOrderScript>& r);
};

}  // namespace game
