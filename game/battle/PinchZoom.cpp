// Camera zoom from the bar, the zoom buttons and the pinch.
#include "game/battle/PinchZoom.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/battle/GameModel.h"

namespace game {

namespace {
std::string FormatZoom(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
}  // namespace

void PinchZoom::Reflect(engine::Reflector<PinchZoom>& r) {
  r.Presentation("zoomCamera", &PinchZoom::zoomCamera)
      .Presentation("ownValue_", &PinchZoom::ownValue_);
  r.Field("perspectiveZoomSpeed", &PinchZoom::perspectiveZoomSpeed)
      .Field("_slider", &PinchZoom::_slider)
      .Method("OnSliderChanged", &PinchZoom::OnSliderChanged)
      .Method("OnButtonZoomIn", &PinchZoom::OnButtonZoomIn)
      .Method("OnButtonZoomOut", &PinchZoom::OnButtonZoomOut)
      .Method("ApplyZoom", static_cast<void (PinchZoom::*)()>(&PinchZoom::ApplyZoom));
}

float PinchZoom::ZoomValue() const {
  if (const engine::Scrollbar* bar = _slider.Get()) return bar->value();
  return ownValue_;
}

// Silent on the bar: every change made here is followed by OnSliderChanged once, so a bar that
// has OnSliderChanged as its change handler does not apply and store the value twice.
void PinchZoom::SetZoomValue(float v) {
  if (engine::Scrollbar* bar = _slider.Get()) {
    bar->SetValueWithoutNotify(v);
    return;
  }
  engine::Debug::LogOnce("pinchzoom-no-bar", "PinchZoom: no zoom bar on " + name() + "; the value is kept here");
  ownValue_ = std::isfinite(v) ? engine::math::Clamp01(v) : 0.f;
}

void PinchZoom::Start() {
  engine::Debug::Log("PINCHZOOM" + name());
  zoomCamera = engine::Camera::main();
  SetZoomValue(GameModel::GetZoom());
  engine::Debug::Log("  _slider.value" + FormatZoom(GameModel::GetZoom()));
  ApplyZoom(ZoomValue());
  if (GameModel::GetLevel() < GameModel::zoomUnlockLevel) {
    SetZoomValue(0.8f);
    ApplyZoom(ZoomValue());
  }
  OnSliderChanged();
  Instance = this;
  // No pinch while troops are placed; the battle controller enables it when play is pressed.
  SetEnabled(false);
  Invoke("ApplyZoom", 0.1f);
}

void PinchZoom::ApplyZoom() { ApplyZoom(ZoomValue()); }

void PinchZoom::ApplyZoom(float t) {
  engine::Camera* cam = zoomCamera.Get();
  if (!cam) {
    engine::Debug::LogOnce("pinchzoom-no-camera", "PinchZoom: no main camera to zoom");
    return;
  }
  t = std::isfinite(t) ? engine::math::Clamp01(t) : 0.f;
  const float height = engine::math::Lerp(100.f, 30.f, t);
  const float tilt = engine::math::Lerp(50.f, 40.f, t);
  cam->transform().SetPosition(engine::Vector3(transform().position().x, height, -height));
  cam->transform().SetLocalEulerAngles(engine::Vector3(tilt, 0, 0));
}

void PinchZoom::OnSliderChanged() {
  const float v = ZoomValue();
  ApplyZoom(v);
  GameModel::SetZoom(v);
  engine::Debug::Log("  _slider.value" + FormatZoom(GameModel::GetZoom()));
}

void PinchZoom::OnButtonZoomIn() {
  SetZoomValue(ZoomValue() + 0.3f);
  OnSliderChanged();
}

void PinchZoom::OnButtonZoomOut() {
  SetZoomValue(ZoomValue() - 0.3f);
  OnSliderChanged();
}

void PinchZoom::Update() {
  if (engine::Input::touchCount() != 2) return;
  const engine::Touch a = engine::Input::GetTouch(0);
  const engine::Touch b = engine::Input::GetTouch(1);
  const float previous = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
  const float current = glm::length(a.position - b.position);
  // Spreading the fingers zooms in.
  SetZoomValue(ZoomValue() - (previous - current) * perspectiveZoomSpeed);
  OnSliderChanged();
}

}  // namespace game
