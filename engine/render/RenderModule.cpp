// Per-world rendering state and its facades.
#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace engine {

// Routes the static RenderSettings, QualitySettings and Screen calls to the RenderModule of the
// current world, so the same call reaches different state when another world is current. The
// module also keeps the camera list, without duplicates and in the order cameras were added.
RenderSettings& RenderSettings::Current() { return RenderModule::Current().renderSettings; }

void RenderSettings::Reflect(StructReflector<RenderSettings>& r) {
  r.Field("fog", &RenderSettings::fog)
      .Field("fogColor", &RenderSettings::fogColor)
      .Field("fogMode", &RenderSettings::fogMode)
      .Field("fogDensity", &RenderSettings::fogDensity)
      .Field("fogStartDistance", &RenderSettings::fogStartDistance)
      .Field("fogEndDistance", &RenderSettings::fogEndDistance)
      .Field("ambientLight", &RenderSettings::ambientLight)
      .Field("ambientIntensity", &RenderSettings::ambientIntensity)
      .Field("skybox", &RenderSettings::skybox);
}

QualitySettings& QualitySettings::Current() { return RenderModule::Current().quality; }

void QualitySettings::SetQualityLevel(int level, bool) {
  // The cast comes before the subtraction so that an empty `names` gives -1, raised to 0, and not
  // a huge unsigned value. With six names the last level is 5, so a request for 9 logs a warning
  // and stores 5.
  const int last = std::max(0, static_cast<int>(names.size()) - 1);
  if (level < 0 || level > last)
    Debug::LogWarning("QualitySettings: level " + std::to_string(level) + " is out of range 0.." +
                      std::to_string(last));
  level_ = std::clamp(level, 0, last);
}

int Screen::width() { return RenderModule::Current().screenWidth; }
int Screen::height() { return RenderModule::Current().screenHeight; }
// The floor of 1 keeps sizes positive for Canvas::scaleFactor, which takes their logarithm.
void Screen::SetResolution(int w, int h) {
  auto& m = RenderModule::Current();
  m.screenWidth = std::max(1, w);
  m.screenHeight = std::max(1, h);
}
int Screen::sleepTimeout() { return RenderModule::Current().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { RenderModule::Current().sleepTimeout = value; }
int Screen::targetFrameRate() { return RenderModule::Current().targetFrameRate; }
void Screen::SetTargetFrameRate(int fps) { RenderModule::Current().targetFrameRate = fps; }

void RenderModule::AddCamera(Camera* camera) {
  // Adding a camera again keeps its first position in the search order.
  for (const auto& c : cameras_)
    if (c == camera) return;
  cameras_.emplace_back(camera);
}

void RenderModule::RemoveCamera(Camera* camera) {
  Ref<Camera> ref(camera);
  // Also sweeps out entries that compare equal to null; the remaining cameras keep their order.
  std::erase_if(cameras_, [&](const Ref<Camera>& c) { return c == ref || c == nullptr; });
}

}  // namespace engine
