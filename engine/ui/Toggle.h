// An on/off switch that flips when clicked.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Notifies onValueChanged when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

  void OnPointerClick() override;
  static void Reflect(Reflector<Toggle>& r);

 private:
  bool isOn_ = true;
};

}  // namespace engine
