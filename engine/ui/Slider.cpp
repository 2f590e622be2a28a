// Sliders.
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

void Slider::Reflect(Reflector<Slider>& r) {
  r.Field("minValue", &Slider::min_)
      .Field("maxValue", &Slider::max_)
      .Field("wholeNumbers", &Slider::whole_)
      .Field("value", &Slider::value_)
      .Field("direction", &Slider::direction)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
}

float Slider::Constrain(float v) const {
  // A reversed range reads as the range between the two ends.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  if (!std::isfinite(v)) v = lo;
  v = math::Clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  const float next = Constrain(v);
  if (next == value_) return;
  value_ = next;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

float Slider::normalizedValue() const { return math::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * math::Clamp01(t)); }

void Slider::SetMinValue(float v) {
  min_ = v;
  SetValue(value_);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool v) {
  whole_ = v;
  SetValue(value_);
}

// Authored values are read in any order; bring the value into range once they are all in.
void Slider::Awake() { SetValueWithoutNotify(value_); }

void Slider::FollowPointer() {
  if (!IsInteractable()) return;
  const float t = AlongDirection(PointerInRect(), direction);
  SetNormalizedValue(t);
}

void Slider::OnPointerDown() { FollowPointer(); }
void Slider::OnDrag() { FollowPointer(); }

}  // namespace engine
