// One scripted input event (a mouse button, a move, a key, a touch, the wheel) and the per-frame
// touch record that input state keeps.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0};       ///< pixels from the bottom-left of the screen
  Vector2 deltaPosition{0};  ///< pixels moved this frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

struct InputEvent {
  enum class Kind { MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, TouchBegan, TouchMoved, TouchStationary,
                    TouchEnded, TouchCanceled, Wheel };
  Kind kind = Kind::MouseMove;
  int id = 0;             ///< mouse button (0 left, 1 right, 2 middle) or finger id
  Vector2 position{0};    ///< pixels from the bottom-left
  std::string key;        ///< key name, lower case ("space", "escape", "a")
  float wheel = 0;        ///< wheel notches, positive away from the user

  static InputEvent MouseDown(int button, Vector2 pos) { return {Kind::MouseDown, button, pos, {}, 0}; }
  static InputEvent MouseUp(int button, Vector2 pos) { return {Kind::MouseUp, button, pos, {}, 0}; }
  static InputEvent MouseMove(Vector2 pos) { return {Kind::MouseMove, 0, pos, {}, 0}; }
  static InputEvent KeyDown(std::string name) { return {Kind::KeyDown, 0, {}, std::move(name), 0}; }
  static InputEvent KeyUp(std::string name) { return {Kind::KeyUp, 0, {}, std::move(name), 0}; }
  static InputEvent TouchBegan(int finger, Vector2 pos) { return {Kind::TouchBegan, finger, pos, {}, 0}; }
  static InputEvent TouchMoved(int finger, Vector2 pos) { return {Kind::TouchMoved, finger, pos, {}, 0}; }
  static InputEvent TouchEnded(int finger, Vector2 pos) { return {Kind::TouchEnded, finger, pos, {}, 0}; }
  static InputEvent TouchCanceled(int finger, Vector2 pos) { return {Kind::TouchCanceled, finger, pos, {}, 0}; }
  static InputEvent Wheel(float dy) { return {Kind::Wheel, 0, {}, {}, dy}; }
};

}  // namespace engine
