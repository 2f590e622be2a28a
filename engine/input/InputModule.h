// The per-frame input state of a world, filled in step 1 of each frame from queued events (tests,
// input scripts; later the window), and the delivery of presses to scene objects: a press that
// begins over a collider calls OnMouseDown on its object's components, the release OnMouseUp (and
// OnMouseUpAsButton when still over it), unless the pointer is over the UI.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"

namespace engine {

/// A press or release of a pointer in this frame: mouse button 0 (pointer id kMousePointer) or a
/// touch (pointer id = finger id), in the order the events came.
struct PointerEvent {
  bool press = true;  ///< false: release (or a touch cancel)
  int pointerId = -1;
  Vector2 position{0};
  bool canceled = false;
};

class InputModule final : public WorldModule {
 public:
  static constexpr int kMousePointer = -1;

  explicit InputModule(World& world) : world_(world) {}
  /// Input is sampled right after the network receive and before anything else in the frame.
  int order() const override { return -50; }
  static InputModule& Current() { return World::Current().Module<InputModule>(); }

  // ---- feeding it -----------------------------------------------------------------------------
  /// Applies `event` in step 1 of the next frame, or `framesAhead` frames after that.
  void Queue(InputEvent event, int framesAhead = 0);
  /// Schedules a whole script; its frame 0 is the next frame.
  void Play(const InputScript& script);
  /// Events queued and not yet applied.
  size_t pendingCount() const { return pending_.size(); }

  /// Installed by the UI: whether a point (pixels) is over a widget that takes the pointer.
  std::function<bool(Vector2)> pointerOverUi;
  /// "Mouse X" / "Mouse Y" are the frame's mouse movement in pixels times this.
  float mouseSensitivity = 0.1f;
  /// Whether presses reach scene objects at all.
  bool sendMouseEvents = true;

  // ---- reading it -----------------------------------------------------------------------------
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  Vector2 mouseScrollDelta() const { return {0, wheel_}; }
  /// Buttons 0 to 2; others are never pressed.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  /// Key names are taken in any case ("Space" is "space").
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  bool anyKey() const;
  bool anyKeyDown() const;
  /// "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Horizontal", "Vertical"; unknown names log once, give 0.
  float GetAxis(std::string_view name) const;
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  /// Presses and releases of this frame, in order.
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  /// Clears held keys and buttons and the axes, as when the window loses focus.
  void ResetInputAxes();

  void FrameBegin() override;

 private:
  void Apply(const InputEvent& e);
  void DeliverPresses();
  bool OverUi(Vector2 p) const { return pointerOverUi && pointerOverUi(p); }
  GameObject* PickObject(Vector2 p) const;

  World& world_;
  std::multimap<int64_t, InputEvent> pending_;  // by the frame they apply in

  Vector2 mousePosition_{0};
  Vector2 mouseDelta_{0};
  float wheel_ = 0;
  std::array<bool, 3> held_{}, down_{}, up_{};
  std::set<std::string, std::less<>> keysHeld_, keysDown_, keysUp_;
  std::vector<Touch> touches_;
  std::vector<PointerEvent> pointerEvents_;
  std::unordered_map<int, Ref<GameObject>> pressed_;  // pointer id -> object that got OnMouseDown
};

}  // namespace engine
