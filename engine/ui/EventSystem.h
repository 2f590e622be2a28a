// The UI's pointer handling for one world: which widget the pointer is over, the selected object,
// and pointer down, up, click, enter, exit and drag hooks (Component::OnPointerDown, ...) sent to
// the nearest object up the hierarchy from the widget hit that has a component overriding that
// hook. A click goes to the click handler that had the press, when the release is over it again.
// Handlers read the pointer from pointer(). It also tells input whether a press is over the UI, so
// scene objects do not get it, and runs the immediate-mode pass (Component::OnGUI).
#pragma once

#include <unordered_map>

#include "engine/core/World.h"
#include "engine/input/InputModule.h"

namespace engine {

class Graphic;

/// The pointer an event is about.
struct PointerData {
  int pointerId = InputModule::kMousePointer;  ///< finger id for touches
  Vector2 position{0};       ///< pixels from the bottom-left
  Vector2 pressPosition{0};  ///< where the press began
  Vector2 delta{0};          ///< pixels moved this frame
};

class EventSystem final : public WorldModule {
 public:
  explicit EventSystem(World& world);
  /// Right after input is sampled, before the frame's starts and updates.
  int order() const override { return -40; }
  /// The current world's event system (created on first use).
  static EventSystem& current() { return World::Current().Module<EventSystem>(); }

  /// Whether the mouse (or, with a finger id, that touch) is over a widget that takes the pointer.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(int pointerId) const;
  /// Whether `screenPoint` is inside an active, enabled raycast target of an enabled canvas whose
  /// canvas groups let raycasts through.
  bool IsPointOverUi(Vector2 screenPoint) const;
  /// The object of the topmost such target, or null.
  GameObject* RaycastUi(Vector2 screenPoint) const;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = Ref<GameObject>(object); }
  /// The pointer of the event being delivered (or the last one).
  const PointerData& pointer() const { return pointer_; }
  /// The object the mouse is over, as last sent OnPointerEnter.
  GameObject* hovered() const { return hovered_.Get(); }

  /// Whether the immediate-mode pass calls OnGUI on components that override it.
  bool guiEnabled = true;

  void FrameBegin() override;
  void Gui() override;
  void Shutdown() override;

 private:
  struct Press {
    Ref<GameObject> downTarget, clickTarget, dragTarget;
    Vector2 pressPosition{0};
    Vector2 lastPosition{0};
  };
  void UpdateHover(InputModule& input);
  void Send(GameObject* target, Hook hook);
  Vector2 PositionOf(const InputModule& input, int pointerId) const;

  World& world_;
  Ref<GameObject> selected_;
  Ref<GameObject> hovered_;
  PointerData pointer_;
  std::unordered_map<int, Press> presses_;
};

/// The nearest object from `from` upwards (self first) with a component offering `method`.
GameObject* FindHandler(GameObject* from, Hook hook);

}  // namespace engine
