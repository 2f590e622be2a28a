// Level lock of a tab button.
#include "game/campaign/EnableTabOnLevel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameModel.h"

namespace game {

void EnableTabOnLevel::Start() {
  if (GameModel::UnlockLevel() >= _neededLevel) return;
  const engine::Color faded{1, 1, 1, 0.3f};
  if (auto* button = GetComponent<engine::Button>()) button->interactable = false;
  // The tab's own background keeps its look; what it shows is faded.
  for (auto* image : gameObject().GetComponentsInChildren<engine::Image>(true))
    if (&image->gameObject() != &gameObject()) image->color = faded;
  for (auto* text : gameObject().GetComponentsInChildren<engine::Text>(true)) text->color = faded;
}

void EnableTabOnLevel::Reflect(engine::Reflector<EnableTabOnLevel>& r) {
  r.Field("_neededLevel", &EnableTabOnLevel::_neededLevel);
}

}  // namespace game
