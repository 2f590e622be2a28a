// Toggles.
#include "engine/ui/Toggle.h"

namespace engine {

// Flips an on/off value on a click while the widget is interactable, storing the new value before
// listeners hear of it.
void Toggle::Reflect(Reflector<Toggle>& r) {
  r.Field("isOn", &Toggle::isOn_)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  isOn_ = value;
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
