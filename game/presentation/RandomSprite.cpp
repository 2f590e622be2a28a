// Random sprite and its bloodied twin.
#include "game/presentation/RandomSprite.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// Start draws an index from the game's stream and SetBloody reuses it later, so the stored index
// is what keeps the bloodied picture matched to the clean one.
void RandomSprite::Reflect(engine::Reflector<RandomSprite>& r) {
  r.Field("_spriteRenderer", &RandomSprite::_spriteRenderer)
      .Field("_sprites", &RandomSprite::_sprites)
      .Field("_spritesBloody", &RandomSprite::_spritesBloody)
      .Field("spriteIndex", &RandomSprite::spriteIndex)
      .Method("SetBloody", &RandomSprite::SetBloody);
}

void RandomSprite::Start() {
  if (_sprites.empty()) return;
  spriteIndex = Draws(*this).Index(static_cast<int>(_sprites.size()));
  if (engine::SpriteRenderer* renderer = _spriteRenderer.Get())
    renderer->sprite = _sprites[static_cast<size_t>(spriteIndex)];
}

void RandomSprite::SetBloody() {
  engine::SpriteRenderer* renderer = _spriteRenderer.Get();
  // The bloodied list may be shorter: with five sprites and three bloodied ones, index 4 leaves
  // the clean sprite showing.
  if (!renderer || spriteIndex < 0 || spriteIndex >= static_cast<int>(_spritesBloody.size())) return;
  renderer->sprite = _spritesBloody[static_cast<size_t>(spriteIndex)];
}

}  // namespace game
