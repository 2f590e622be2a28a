// The static input facade over the current world's InputModule, for game code.
#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputModule.h"

namespace engine {

class Input {
 public:
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Pixels from the bottom-left; z is 0.
  static Vector3 mousePosition();
  /// (0, wheel notches this frame).
  static Vector2 mouseScrollDelta();
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool anyKey();
  static bool anyKeyDown();
  static float GetAxis(std::string_view name);
  /// Same values as GetAxis: input is never smoothed, so a replay is exact.
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
  static int touchCount();
  /// The i-th touch of this frame; a default touch (logged) when out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static void ResetInputAxes();
};

}  // namespace engine
