// The UI background panel colour from the game model.
#include "game/presentation/SetUIBGPanelColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/GameModel.h"

namespace game {

// Read once: a later colour choice reaches only UI that starts after it.
void SetUIBGPanelColor::Start() {
  if (engine::Image* image = GetComponent<engine::Image>()) image->color = GameModel::uiPanelColor;
}

}  // namespace game
