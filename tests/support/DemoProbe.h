// The listener of the tests' demo scene (tests/assets/scenes/Demo.json): logs what the player does
// to the scene and what its clips say, so a headless run shows the scene behaving.
#pragma once

#include "engine/core/Component.h"

namespace testing_support {

class DemoProbe : public engine::Component {
 public:
  void OnButtonPressed();
  void OnSliderChanged(float value);
  /// A clip event of the walking crate.
  void OnStep();
  /// A press that began over this object's collider.
  void OnMouseDown() override;

  static void Reflect(engine::Reflector<DemoProbe>& r);

 private:
  int presses_ = 0;
  int steps_ = 0;
};

}  // namespace testing_support
