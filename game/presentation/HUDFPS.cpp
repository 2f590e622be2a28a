// Frame-rate readout.
#include "game/presentation/HUDFPS.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void HUDFPS::Reflect(engine::Reflector<HUDFPS>& r) {
  r.Field("updateInterval", &HUDFPS::updateInterval)
      .Field("accumulatedFps", &HUDFPS::accumulatedFps)
      .Field("frameCount", &HUDFPS::frameCount)
      .Field("timeLeft", &HUDFPS::timeLeft)
      .Field("_text", &HUDFPS::_text)
      .Field("fps", &HUDFPS::fps);
}

void HUDFPS::Start() {
  // The readout may show on another object's text; only a readout with nowhere to show gives up.
  if (!_text.Get()) _text = GetComponent<engine::Text>();
  if (!_text.Get()) {
    engine::Debug::Log("UtilityFramesPerSecond needs a Text component!");
    SetEnabled(false);
    return;
  }
  timeLeft = updateInterval;
}

void HUDFPS::Update() {
  const float dt = engine::Time::deltaTime();
  // A paused frame (time scale 0) or a stalled clock has no rate; counting it would make the
  // average infinite or NaN, and the adaptive check would read that.
  if (!(dt > 0)) return;
  timeLeft -= dt;
  accumulatedFps += engine::Time::timeScale() / dt;
  ++frameCount;
  if (timeLeft > 0) return;
  fps = accumulatedFps / static_cast<float>(frameCount);
  if (engine::Text* text = _text.Get()) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f FPS", static_cast<double>(fps));
    text->text = shown;
    if (fps < 10) text->color = engine::Color::Red();
    else if (fps < 30) text->color = engine::Color{1, 0.92f, 0.016f, 1};  // yellow
    else text->color = engine::Color::Green();
  }
  accumulatedFps = 0;
  frameCount = 0;
  timeLeft = updateInterval;
}

}  // namespace game
