// The static input facade.
#include "engine/input/Input.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Forwards static input queries to the InputModule of the current world and keeps no state of its
// own. The module is looked up again on each call, so an answer follows whichever world is current
// at that moment.
InputModule& M() { return InputModule::Current(); }
}  // namespace

bool Input::GetMouseButton(int button) { return M().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return M().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return M().GetMouseButtonUp(button); }
Vector3 Input::mousePosition() { return Vector3(M().mousePosition(), 0); }
Vector2 Input::mouseScrollDelta() { return M().mouseScrollDelta(); }
bool Input::GetKey(std::string_view name) { return M().GetKey(name); }
bool Input::GetKeyDown(std::string_view name) { return M().GetKeyDown(name); }
bool Input::GetKeyUp(std::string_view name) { return M().GetKeyUp(name); }
bool Input::anyKey() { return M().anyKey(); }
bool Input::anyKeyDown() { return M().anyKeyDown(); }
float Input::GetAxis(std::string_view name) { return M().GetAxis(name); }
int Input::touchCount() { return M().touchCount(); }
const std::vector<Touch>& Input::touches() { return M().touches(); }
void Input::ResetInputAxes() { M().ResetInputAxes(); }

// Returns a copy, so the caller's Touch does not change in later frames, unlike the list behind
// touches(). With two touches, indices 0 and 1 are valid; -1 and 2 log an error and give a default
// Touch.
Touch Input::GetTouch(int index) {
  const auto& t = M().touches();
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " out of range (" +
                    std::to_string(t.size()) + " touches)");
    return {};
  }
  return t[static_cast<size_t>(index)];
}

}  // namespace engine
