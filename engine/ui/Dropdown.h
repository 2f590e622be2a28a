// A drop-down list: options by text, the chosen index, and a caption showing the choice. A click
// opens or closes the list; Select picks an option and closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Dropdown final : public Selectable {
 public:
  UiEvent<int> onValueChanged;
  /// Shows the chosen option's text; may be empty.
  Ref<Text> captionText;

  const std::vector<std::string>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& more);
  /// Removes every option; the value becomes 0 without notifying.
  void ClearOptions();

  int value() const { return value_; }
  /// Clamped into the options (0 when there are none); notifies when it changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  /// Writes the chosen option's text into captionText.
  void RefreshShownValue();

  bool expanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }
  /// Picks an option and closes the list, as a click on a list item does.
  void Select(int index);

  void OnPointerClick() override;
  void Awake() override;
  static void Reflect(Reflector<Dropdown>& r);

 private:
  int Constrain(int index) const;
  std::vector<std::string> options_;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
