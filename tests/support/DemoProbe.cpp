/*
 * Writes one log line for each button press, slider change, clip step and mouse press, with
 * numbers cut to two decimals. Presses and steps are counted per object from 1, so a repeated or
 * lost event shows in the log.
 */
#include "support/DemoProbe.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace testing_support {

namespace {
std::string Fixed(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}
}  // namespace

void DemoProbe::OnButtonPressed() {
  engine::Debug::Log("demo: button pressed (" + std::to_string(++presses_) + ") at " + Fixed(engine::Time::time()) + " s");
}

void DemoProbe::OnSliderChanged(float value) { engine::Debug::Log("demo: slider set to " + Fixed(value)); }

void DemoProbe::OnStep() {
  ++steps_;
  engine::Debug::Log("demo: " + gameObject().name + " step " + std::to_string(steps_) + " at " +
                     Fixed(engine::Time::time()) + " s");
}

void DemoProbe::OnMouseDown() { engine::Debug::Log("demo: " + gameObject().name + " pressed"); }

void DemoProbe::Reflect(engine::Reflector<DemoProbe>& r) {
  r.Live("presses_", &DemoProbe::presses_).Live("steps_", &DemoProbe::steps_);
  // These handlers are registered by name so that they can be called by name; OnMouseDown
  // overrides a Component method and needs no entry.
  r.Method("OnButtonPressed", &DemoProbe::OnButtonPressed)
      .Method("OnSliderChanged", &DemoProbe::OnSliderChanged)
      .Method("OnStep", &DemoProbe::OnStep);
}

}  // namespace testing_support
