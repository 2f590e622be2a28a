// The enemy house image from the game model.
#include "game/presentation/SetEnemyHouseGameImage.h"

#include "engine/core/GameObject.h"

#include "game/battle/GameModel.h"

namespace game {

void SetEnemyHouseGameImage::Reflect(engine::Reflector<SetEnemyHouseGameImage>& r) {
  r.Field("_spriteRenderer", &SetEnemyHouseGameImage::_spriteRenderer);
}

void SetEnemyHouseGameImage::Start() {
  // Without an image in the model the template's own sprite stays.
  if (GameModel::enemyHouseSprite.empty()) return;
  if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->sprite = GameModel::enemyHouseSprite;
}

}  // namespace game
