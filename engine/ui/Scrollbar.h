// A scroll bar: a value kept in 0..1 (snapped to steps if it has them) and a handle size in 0..1.
#pragma once

#include "engine/core/Serialize.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar final : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  SliderDirection direction = SliderDirection::LeftToRight;

  float value() const { return value_; }
  /// Clamped into 0..1 and snapped to numberOfSteps; notifies when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  /// Clamped into 0..1.
  void SetSize(float v);
  int numberOfSteps() const { return steps_; }
  /// 0 or 1 for continuous; otherwise the value snaps to steps - 1 even intervals.
  void SetNumberOfSteps(int steps);

  void OnPointerDown() override;
  void OnDrag() override;
  void Awake() override;
  static void Reflect(Reflector<Scrollbar>& r);

 private:
  float Constrain(float v) const;
  void FollowPointer();
  float value_ = 0;
  float size_ = 0.2f;
  int steps_ = 0;
};

}  // namespace engine
