// Shows the game model's enemy house image on a sprite renderer when the object starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SetEnemyHouseGameImage : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;

  void Start() override;
  static void Reflect(engine::Reflector<SetEnemyHouseGameImage>& r);
};

}  // namespace game
