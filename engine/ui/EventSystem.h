// The UI's pointer handling for one world: which widget the pointer is over, the selected object,
// and pointer down, up, click, enter, exit and drag hooks (Component::OnPointerDown, ...) sent to
// the nearest object up the hierarchy from the widget hit that has a component overriding that
// hook. A click goes to the click handler that had the press, when the release is over it again.
// Handlers read the pointer from pointer(). It also tells input whether a press is over the UI, so
// scene objects do not get it, and runs the immediate-mode pass (Component::OnGUI).
//
// Canvases register themselves (awake to destroy), so nothing here searches the scene. The hover
// hit test is redone only when the mouse moved, a button changed, the screen changed size, the
// hierarchy changed (World::hierarchyGeneration) or the UI changed (uiGeneration: the UI's
// components bump it when they are enabled, disabled or destroyed, and when a field that decides
// hits is set); otherwise the last hit stands.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputModule.h"

namespace engine {

class Canvas;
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
  static constexpr ModuleSlot kSlot = ModuleSlot::EventSystem;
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

  /// Every canvas that has woken and is not destroyed, active or not, in creation order.
  const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(const Canvas& canvas);
  /// Goes up whenever something that can change what the pointer hits changes.
  uint64_t uiGeneration() const { return uiGeneration_; }
  void MarkUiChanged() { ++uiGeneration_; }
  /// How many times the hover hit test has run (it is skipped while nothing moved).
  uint64_t hoverCasts() const { return hoverCasts_; }

  void FrameBegin() override;
  void Gui() override;
  void Shutdown() override;

 private:
  struct Press {
    Ref<GameObject> downTarget, clickTarget, dragTarget;
    Vector2 pressPosition{0};
    Vector2 lastPosition{0};
  };
  /// Everything the hover hit test depends on beyond the scene's fields.
  struct HoverKey {
    Vector2 mouse{0};
    int buttons = 0;
    int screenWidth = 0, screenHeight = 0;
    uint64_t ui = 0, hierarchy = 0;
    bool operator==(const HoverKey&) const = default;
  };
  HoverKey CurrentHoverKey(const InputModule& input) const;
  void UpdateHover(InputModule& input);
  void Send(GameObject* target, Hook hook);
  Vector2 PositionOf(const InputModule& input, int pointerId) const;

  World& world_;
  Ref<GameObject> selected_;
  Ref<GameObject> hovered_;
  PointerData pointer_;
  std::unordered_map<int, Press> presses_;
  std::vector<Ref<Canvas>> canvases_;
  uint64_t uiGeneration_ = 0;
  bool hoverKnown_ = false;  // hoverKey_ and hoverHit_ hold a hit test
  HoverKey hoverKey_;
  Ref<GameObject> hoverHit_;
  uint64_t hoverCasts_ = 0;
};

/// Tells `world`'s event system, if it has one, that the UI changed.
void MarkUiChanged(World& world);

/// The nearest object from `from` upwards (self first) with a component offering `method`.
GameObject* FindHandler(GameObject* from, Hook hook);

}  // namespace engine
