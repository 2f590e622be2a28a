// A value between minValue and maxValue (whole numbers if asked), set from code or by pressing
// and dragging along the slider's rectangle.
#pragma once

#include "engine/core/Serialize.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// How far along `direction` a point of the widget's rect lies, 0 at the start and 1 at the end.
inline float AlongDirection(Vector2 pointInRect, SliderDirection direction) {
  switch (direction) {
    case SliderDirection::LeftToRight: return pointInRect.x;
    case SliderDirection::RightToLeft: return 1 - pointInRect.x;
    case SliderDirection::BottomToTop: return pointInRect.y;
    case SliderDirection::TopToBottom: return 1 - pointInRect.y;
  }
  return 0;
}
VARNDEL_ENUM_NAMES(SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")

class Slider final : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  SliderDirection direction = SliderDirection::LeftToRight;

  float value() const { return value_; }
  /// Clamped into [minValue, maxValue] (rounded when wholeNumbers); notifies when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// 0..1 across the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  /// Each re-clamps the value, notifying when that changes it.
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool v);

  void OnPointerDown() override;
  void OnDrag() override;
  void Awake() override;
  static void Reflect(Reflector<Slider>& r);

 private:
  float Constrain(float v) const;
  void FollowPointer();
  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  float value_ = 0;
};

}  // namespace engine
