// Scroll bars.
#include "engine/ui/Scrollbar.h"

#include <cmath>

namespace engine {

// Keeps a scroll bar's value and handle size within 0..1. Presses and drags pass through
// FollowPointer to SetValue, which constrains the number, compares it and only then notifies.
// Awake puts the authored fields through the same limits without notifying.
void Scrollbar::Reflect(Reflector<Scrollbar>& r) {
  r.Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size_)
      .Field("numberOfSteps", &Scrollbar::steps_)
      .Field("direction", &Scrollbar::direction)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Method("SetValue", &Scrollbar::SetValue);
}

float Scrollbar::Constrain(float v) const {
  if (!std::isfinite(v)) v = 0;
  v = math::Clamp01(v);
  // Five steps make four intervals, so 0.6 becomes round(2.4) / 4 = 0.5.
  if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
  return v;
}

void Scrollbar::SetValue(float v) {
  const float next = Constrain(v);
  if (next == value_) return;
  value_ = next;
  onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

void Scrollbar::SetSize(float v) { size_ = std::isfinite(v) ? math::Clamp01(v) : 0.f; }

void Scrollbar::SetNumberOfSteps(int steps) {
  steps_ = std::max(0, steps);
  SetValue(value_);
}

void Scrollbar::Awake() {
  SetSize(size_);
  steps_ = std::max(0, steps_);
  SetValueWithoutNotify(value_);
}

// The handle's centre follows the pointer; a handle as long as the bar cannot move.
void Scrollbar::FollowPointer() {
  if (!IsInteractable()) return;
  const float t = AlongDirection(PointerInRect(), direction);
  const float travel = 1 - size_;
  if (travel <= 0) return;
  // With size 0.2 the centre can run from 0.1 to 0.9, so t = 0.3 gives 0.2 / 0.8 = 0.25.
  SetValue((t - size_ * 0.5f) / travel);
}

void Scrollbar::OnPointerDown() { FollowPointer(); }
void Scrollbar::OnDrag() { FollowPointer(); }

}  // namespace engine
