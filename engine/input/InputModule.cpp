// Per-frame input state and the delivery of presses to scene objects.
#include "engine/input/InputModule.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// Turns queued input events into per-frame state and sends presses to scene objects. Queue and
// Play file events under a frame number; FrameBegin clears what lasted one frame, has Apply take
// in the events now due, then calls DeliverPresses. Apply also records pointer events, which
// DeliverPresses matches by pointer id with the object each press hit. Key names pass through
// Lower both when stored and when queried, so their case never matters.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

void InputModule::Queue(InputEvent event, int framesAhead) {
  // With frameCount 10, framesAhead 0 files the event under frame 11 and 2 under 13; a negative
  // value counts as 0. The multimap keeps equal keys in insertion order, so events of one frame
  // apply in the order queued.
  pending_.emplace(world_.clock().frameCount + 1 + std::max(0, framesAhead), std::move(event));
}

void InputModule::Play(const InputScript& script) {
  const int64_t base = world_.clock().frameCount + 1;
  for (const auto& e : script.entries()) pending_.emplace(base + e.frame, e.event);
}

bool InputModule::GetMouseButton(int b) const { return ValidButton(b) && held_[static_cast<size_t>(b)]; }
bool InputModule::GetMouseButtonDown(int b) const { return ValidButton(b) && down_[static_cast<size_t>(b)]; }
bool InputModule::GetMouseButtonUp(int b) const { return ValidButton(b) && up_[static_cast<size_t>(b)]; }
bool InputModule::GetKey(std::string_view name) const { return keysHeld_.count(Lower(name)) > 0; }
bool InputModule::GetKeyDown(std::string_view name) const { return keysDown_.count(Lower(name)) > 0; }
bool InputModule::GetKeyUp(std::string_view name) const { return keysUp_.count(Lower(name)) > 0; }

bool InputModule::anyKey() const {
  return !keysHeld_.empty() || std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
}

bool InputModule::anyKeyDown() const {
  return !keysDown_.empty() || std::any_of(down_.begin(), down_.end(), [](bool b) { return b; });
}

// Axis names are matched exactly, case included, unlike key names. Opposite keys cancel: "left"
// with "d" gives 0, while "left" with "a" still gives -1. A 30 pixel move at sensitivity 0.1 reads
// as 3.
float InputModule::GetAxis(std::string_view name) const {
  auto keyAxis = [&](const char* neg, const char* negAlt, const char* pos, const char* posAlt) {
    float v = 0;
    if (GetKey(pos) || GetKey(posAlt)) v += 1;
    if (GetKey(neg) || GetKey(negAlt)) v -= 1;
    return v;
  };
  if (name == "Mouse X") return mouseDelta_.x * mouseSensitivity;
  if (name == "Mouse Y") return mouseDelta_.y * mouseSensitivity;
  if (name == "Mouse ScrollWheel") return wheel_;
  if (name == "Horizontal") return keyAxis("left", "a", "right", "d");
  if (name == "Vertical") return keyAxis("down", "s", "up", "w");
  Debug::LogOnce("input-axis:" + std::string(name), "Input: no axis named '" + std::string(name) + "'");
  return 0;
}

void InputModule::ResetInputAxes() {
  // Apply compares against the held state, so a key or button cleared here registers as a new
  // press on its next down event.
  held_ = down_ = up_ = {};
  keysHeld_.clear();
  keysDown_.clear();
  keysUp_.clear();
  mouseDelta_ = Vector2(0);
  wheel_ = 0;
}

// Clearing must come before applying, or this frame's new downs and ups would be lost. Delivery
// comes last, so component callbacks see the complete state of the frame.
void InputModule::FrameBegin() {
  // What lasts one frame ends here: downs and ups, deltas, finished touches.
  down_ = up_ = {};
  keysDown_.clear();
  keysUp_.clear();
  wheel_ = 0;
  pointerEvents_.clear();
  // A finished touch stays readable for the rest of the frame in which it ended and is dropped
  // here at the start of the next.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0);
  }
  const Vector2 before = mousePosition_;

  const int64_t frame = world_.clock().frameCount;
  // The test is <= so that events filed under an earlier frame are still applied. The event is
  // copied out first because erase destroys its node.
  while (!pending_.empty() && pending_.begin()->first <= frame) {
    const InputEvent e = pending_.begin()->second;
    pending_.erase(pending_.begin());
    Apply(e);
  }
  // Net movement over all of the frame's events: from (100, 50) through (120, 50) to (130, 50)
  // gives (30, 0).
  mouseDelta_ = mousePosition_ - before;
  DeliverPresses();
}

void InputModule::Apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  // Finished touches are skipped, so a finger id can be reused within the frame in which its
  // earlier touch ended.
  auto findTouch = [&](int id) -> Touch* {
    for (Touch& t : touches_)
      if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
  };
  switch (e.kind) {
    case K::MouseMove:
      mousePosition_ = e.position;
      break;
    case K::MouseDown:
    case K::MouseUp: {
      mousePosition_ = e.position;
      if (!ValidButton(e.id)) {
        Debug::LogWarning("Input: no mouse button " + std::to_string(e.id));
        break;
      }
      const auto b = static_cast<size_t>(e.id);
      const bool press = e.kind == K::MouseDown;
      if (held_[b] == press) break;  // a second down while held (or up while up) changes nothing
      held_[b] = press;
      (press ? down_ : up_)[b] = true;
      // Only button 0 becomes a pointer event; the other buttons can be polled but never reach
      // scene objects.
      if (b == 0) pointerEvents_.push_back({press, kMousePointer, e.position, false});
      break;
    }
    case K::KeyDown: {
      std::string k = Lower(e.key);
      // insert reports false for a key already held, so repeated down events give a single
      // GetKeyDown.
      if (keysHeld_.insert(k).second) keysDown_.insert(std::move(k));
      break;
    }
    case K::KeyUp: {
      std::string k = Lower(e.key);
      if (keysHeld_.erase(k)) keysUp_.insert(std::move(k));
      break;
    }
    case K::Wheel:
      wheel_ += e.wheel;
      break;
    case K::TouchBegan: {
      if (findTouch(e.id)) {
        Debug::LogWarning("Input: touch " + std::to_string(e.id) + " began twice; the first one is ended");
        // Ending the old touch at its last position queues its release ahead of the new press, so
        // DeliverPresses closes the first press before opening another.
        Apply(InputEvent::TouchEnded(e.id, findTouch(e.id)->position));
      }
      touches_.push_back({e.id, e.position, Vector2(0), TouchPhase::Began, 1});
      pointerEvents_.push_back({true, e.id, e.position, false});
      break;
    }
    case K::TouchMoved:
    case K::TouchStationary:
    case K::TouchEnded:
    case K::TouchCanceled: {
      Touch* t = findTouch(e.id);
      if (!t) {
        Debug::LogWarning("Input: no touch " + std::to_string(e.id) + " to move or end");
        break;
      }
      // Adds up over several moves in one frame: x going 10, 14, 20 gives a delta of 10. It must
      // run before position is overwritten.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      if (e.kind == K::TouchEnded || e.kind == K::TouchCanceled) {
        t->phase = e.kind == K::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
        pointerEvents_.push_back({false, e.id, e.position, e.kind == K::TouchCanceled});
      } else if (t->phase != TouchPhase::Began && e.kind == K::TouchMoved) {
        // A touch that began this frame still reads as began; its movement is in the delta.
        t->phase = TouchPhase::Moved;
      }
      break;
    }
  }
}

// Casts a ray from the main camera through pixel p, as far as the far clip plane. Null means no
// main camera or nothing hit.
GameObject* InputModule::PickObject(Vector2 p) const {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(cam->ScreenPointToRay(Vector3(p, 0)), hit, cam->farClipPlane)) return nullptr;
  return hit.gameObject();
}

void InputModule::DeliverPresses() {
  if (!sendMouseEvents) {
    // Forgetting open presses means that turning events back on sends no drag or release for a
    // press made earlier.
    pressed_.clear();
    return;
  }
  for (const PointerEvent& e : pointerEvents_) {
    if (e.press) {
      pressed_.erase(e.pointerId);
      // A press over the UI or over nothing leaves no entry in pressed_, so its later release is
      // ignored too.
      if (OverUi(e.position)) continue;
      if (GameObject* go = PickObject(e.position)) {
        pressed_[e.pointerId] = Ref<GameObject>(go);
        go->Notify(Hook::MouseDown, [](Component& c) { c.OnMouseDown(); });
      }
      continue;
    }
    auto it = pressed_.find(e.pointerId);
    if (it == pressed_.end()) continue;
    Ref<GameObject> target = it->second;
    // Erased before the callbacks run, so the drag loop below skips a pointer released this frame.
    pressed_.erase(it);
    GameObject* go = target.Get();
    if (!go) continue;
    go->Notify(Hook::MouseUp, [](Component& c) { c.OnMouseUp(); });
    if (e.canceled || OverUi(e.position)) continue;
    // The reference is read again because the OnMouseUp handlers may have destroyed the object.
    if (target.Get() && PickObject(e.position) == target.Get())
      go->Notify(Hook::MouseUpAsButton, [](Component& c) { c.OnMouseUpAsButton(); });
  }
  // A held press keeps telling its object it is being dragged.
  for (const auto& [id, ref] : pressed_)
    if (GameObject* go = ref.Get()) go->Notify(Hook::MouseDrag, [](Component& c) { c.OnMouseDrag(); });
}

}  // namespace engine
