// Level locks of the unit-selection panel.
#include "game/campaign/UnitsSelectUI.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/GameModel.h"
#include "game/campaign/ButtonSelectCharacter.h"

namespace game {

void UnitsSelectUI::Start() {
  Instance = this;
  const int level = GameModel::UnlockLevel();
  // A button without an unlock level has nothing to compare with and is left as authored.
  const size_t n = std::min(_unitsButtons.size(), _unitUnlockLevel.size());
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* button = _unitsButtons[i].Get();
    if (!button) continue;
    // The unlock level itself counts as open: a button with unlock level 5 is locked at 4 and
    // usable at 5.
    if (level >= _unitUnlockLevel[i]) {
      button->SetActive(true);
      continue;
    }
    // Only the press component is removed. The object stays in the panel, so the player still sees
    // the locked unit, half transparent and without its price.
    if (auto* press = button->GetComponent<engine::Button>()) {
      press->interactable = false;  // the removal below lands at the end of the frame
      world().Destroy(press);
    }
    if (auto* image = button->GetComponent<engine::Image>()) {
      image->sprite = _lockedSprite;
      image->color = engine::Color{1, 1, 1, 0.5f};
    }
    if (auto* select = button->GetComponent<ButtonSelectCharacter>()) select->DisablePrice();
  }
  // Must follow the loop above, which switches open buttons on. With an unlock level of 4, button
  // 8 is switched on there at player level 9 and off again here; from level 10 it stays on.
  if (level <= kLateButtonsLevel) {
    for (int i = kLateButtonsFirst; i <= kLateButtonsLast; ++i)
      if (i < static_cast<int>(_unitsButtons.size()))
        if (engine::GameObject* button = _unitsButtons[static_cast<size_t>(i)].Get()) button->SetActive(false);
  }
}

void UnitsSelectUI::DisableAllSelectUI() {
  // Hides the selection panels themselves; the state of the single buttons inside them is not
  // changed.
  for (const auto& panel : _unitsSelect)
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

void UnitsSelectUI::Reflect(engine::Reflector<UnitsSelectUI>& r) {
  r.Field("_unitsSelect", &UnitsSelectUI::_unitsSelect)
      .Field("_unitsButtons", &UnitsSelectUI::_unitsButtons)
      .Field("_lockedSprite", &UnitsSelectUI::_lockedSprite)
      .Field("_unitUnlockLevel", &UnitsSelectUI::_unitUnlockLevel)
      .Method("DisableAllSelectUI", &UnitsSelectUI::DisableAllSelectUI);
}

}  // namespace game
