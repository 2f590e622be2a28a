// The battle camera's zoom: one value in 0..1 (0 farthest, 1 nearest) on a scroll bar, two zoom
// buttons and a two-finger pinch set the camera's height and tilt; the value is stored.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/Scrollbar.h"

namespace game {

class PinchZoom : public engine::Component {
 public:
  float perspectiveZoomSpeed = 0.5f;  ///< zoom change per pixel of pinch
  engine::Ref<engine::Scrollbar> _slider;
  engine::Ref<engine::Camera> zoomCamera;

  static inline engine::Ref<PinchZoom> Instance;

  /// Applies the bar's value to the camera and stores it; fits as the bar's change handler.
  void OnSliderChanged();
  void OnButtonZoomIn();
  void OnButtonZoomOut();
  /// Height 100 and tilt 50 degrees at 0, height 30 and tilt 40 at 1; t is clamped to 0..1.
  void ApplyZoom(float t);
  /// With the bar's value.
  void ApplyZoom();

  /// The bar's value (0..1), or the component's own when the bar is missing.
  float ZoomValue() const;

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<PinchZoom>& r);

 private:
  void SetZoomValue(float v);
  float ownValue_ = 0;
};

}  // namespace game
