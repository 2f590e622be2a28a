// Drop-down lists.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// The list keeps its chosen index within the options, because the caption lookup indexes them
// unchecked. Each path that sets the index clamps or zeroes it, then rewrites the caption.
void Dropdown::Reflect(Reflector<Dropdown>& r) {
  r.Field("options", &Dropdown::options_)
      .Field("value", &Dropdown::value_)
      .Field("captionText", &Dropdown::captionText)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Method("SetValue", &Dropdown::SetValue)
      .Method("Select", &Dropdown::Select);
}

int Dropdown::Constrain(int index) const {
  // With three options, 7 becomes 2 and -1 becomes 0.
  return options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options_.insert(options_.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValue(int index) {
  const int next = Constrain(index);
  if (next == value_) return;
  value_ = next;
  RefreshShownValue();
  // Listeners run last, so they already see the new value and caption.
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Constrain(index);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.Get()) t->text = options_.empty() ? "" : options_[static_cast<size_t>(value_)];
}

void Dropdown::Show() {
  if (IsInteractable()) expanded_ = true;
}

void Dropdown::Select(int index) {
  // Picking the current option again fires no event but still closes the list.
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick() {
  if (!IsInteractable()) return;
  expanded_ = !expanded_;
}

// A reflected value bypasses the setter, so it is clamped here, without notifying.
void Dropdown::Awake() { SetValueWithoutNotify(value_); }

}  // namespace engine
