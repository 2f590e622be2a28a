// Shows one sprite chosen at random, and its bloodied twin once its unit has hit someone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class RandomSprite : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  std::vector<std::string> _sprites;        ///< sprite names
  std::vector<std::string> _spritesBloody;  ///< parallel to `_sprites`
  int spriteIndex = 0;                      ///< the chosen entry

  /// Shows the bloodied sprite of the chosen entry.
  void SetBloody();
  void Start() override;
  static void Reflect(engine::Reflector<RandomSprite>& r);
};

}  // namespace game
