// The order buttons.
#include "game/battle/UnitActionsButtons.h"

#include "game/battle/GameModel.h"
#include "game/presentation/GameSounds.h"

namespace game {

// Links the two order buttons to the player's current order in GameModel. A press plays a sound
// and gives the order; the display is then read back from GameModel::playerCommand, never from the
// press itself, so orders given elsewhere show in the same way.
void UnitActionsButtons::Reflect(engine::Reflector<UnitActionsButtons>& r) {
  r.Field("_colorSelected", &UnitActionsButtons::_colorSelected)
      .Field("_colorSelectable", &UnitActionsButtons::_colorSelectable)
      .Field("_imageAttack", &UnitActionsButtons::_imageAttack)
      .Field("_imageDefense", &UnitActionsButtons::_imageDefense)
      .Field("_buttonAttack", &UnitActionsButtons::_buttonAttack)
      .Field("_buttonDefnse", &UnitActionsButtons::_buttonDefnse)
      .Field("_circleAttack", &UnitActionsButtons::_circleAttack)
      .Field("_circleDefense", &UnitActionsButtons::_circleDefense)
      .Field("_showUnitActionsBackground", &UnitActionsButtons::_showUnitActionsBackground)
      .Method("OnSelectAttack", &UnitActionsButtons::OnSelectAttack)
      .Method("OnSelectDefense", &UnitActionsButtons::OnSelectDefense)
      .Method("UpdateButtons", &UnitActionsButtons::UpdateButtons);
}

// Orders given elsewhere (the army's defend at its start, the attack when play is pressed) must
// show too, so the buttons follow every change of the player's order while enabled.
void UnitActionsButtons::OnEnable() {
  GameModel::AddPlayerCommandChangedListener(engine::EventHandler::Of(this, &UnitActionsButtons::UpdateButtons));
}

void UnitActionsButtons::OnDisable() {
  // The handler is built again from the same object and method as in OnEnable; the two must stay
  // alike for the removal to match what was added.
  GameModel::RemovePlayerCommandChangedListener(engine::EventHandler::Of(this, &UnitActionsButtons::UpdateButtons));
}

void UnitActionsButtons::Start() {
  // Without location info the background is hidden, as it is where the location forbids unit
  // actions.
  const bool allowed = GameModel::locationInfo && GameModel::locationInfo->UnitActionsEnabled();
  if (engine::GameObject* background = _showUnitActionsBackground.Get()) background->SetActive(allowed);
  // The listener reports changes only, so the order already in force is shown here.
  UpdateButtons();
}

void UnitActionsButtons::OnSelectAttack() {
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlayButtonSound();
  GameModel::OrderPlayerAttack();
  // Repeating the refresh after a change event does no harm, since it only copies the current
  // order to the widgets.
  UpdateButtons();
}

void UnitActionsButtons::OnSelectDefense() {
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlayButtonSound();
  GameModel::OrderPlayerDefend();
  UpdateButtons();
}

void UnitActionsButtons::UpdateButtons() {
  // With Attack current, this call selects the attack side and the next one frees the defend side.
  SetButton(GameModel::playerCommand == ArmyCommand::Attack, _imageAttack.Get(), _buttonAttack.Get(),
            _circleAttack.Get());
  SetButton(GameModel::playerCommand == ArmyCommand::Defend, _imageDefense.Get(), _buttonDefnse.Get(),
            _circleDefense.Get());
}

void UnitActionsButtons::SetButton(bool selected, engine::Image* image, engine::Button* button,
                                   engine::GameObject* circle) {
  // Each widget is optional and checked by itself, so a missing circle does not keep the tint or
  // the button from updating.
  if (circle) circle->SetActive(selected);
  if (image) image->color = selected ? _colorSelected : _colorSelectable;
  if (button) button->SetEnabled(!selected);
}

}  // namespace game
