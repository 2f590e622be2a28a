// The unit-select UI colour from the game model.
#include "game/presentation/SetUIUnitSelectColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/GameModel.h"

namespace game {

// Read once: a later colour choice reaches only UI that starts after it.
void SetUIUnitSelectColor::Start() {
  if (engine::Image* image = GetComponent<engine::Image>()) image->color = GameModel::unitSelectColor;
}

}  // namespace game
