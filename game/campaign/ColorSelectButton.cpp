// A colour button.
#include "game/campaign/ColorSelectButton.h"

#include "game/campaign/ColorSelectController.h"

namespace game {

// Keeps a button's selection graphic in step with the controller's chosen colour. A press hands
// _index to the controller, which raises the static colour event; ApplyColor listens to it while
// the component is enabled, so the old graphic goes out as the new one lights up.
void ColorSelectButton::Reflect(engine::Reflector<ColorSelectButton>& r) {
  r.Field("_index", &ColorSelectButton::_index)
      .Field("_selectGraphic", &ColorSelectButton::_selectGraphic)
      .Method("OnPress", &ColorSelectButton::OnPress)
      .Method("ApplyColor", &ColorSelectButton::ApplyColor);
}

void ColorSelectButton::OnEnable() {
  ColorSelectController::AddColorSelectedListener(engine::EventHandler::Of(this, &ColorSelectButton::ApplyColor));
}

void ColorSelectButton::OnDisable() {
  ColorSelectController::RemoveColorSelectedListener(engine::EventHandler::Of(this, &ColorSelectButton::ApplyColor));
}

// The controller sets Instance in its own Start, which may run after this one; the short delay
// lets ApplyColor find it.
void ColorSelectButton::Start() { Invoke("ApplyColor", 0.01f); }

void ColorSelectButton::ApplyColor() {
  engine::GameObject* graphic = _selectGraphic.Get();
  if (!graphic) return;
  const ColorSelectController* controller = ColorSelectController::Instance.Get();
  graphic->SetActive(controller && controller->SelectedColor == _index);
}

void ColorSelectButton::OnPress() {
  if (ColorSelectController* controller = ColorSelectController::Instance.Get()) controller->OnSelectColor(_index);
}

}  // namespace game
