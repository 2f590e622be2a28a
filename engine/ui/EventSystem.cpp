// UI pointer events, hit tests against widget rectangles, and the immediate-mode pass.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

GameObject* FindHandler(GameObject* from, Hook hook) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    if (t->gameObject().Listens(hook)) return &t->gameObject();
  return nullptr;
}

EventSystem::EventSystem(World& world) : world_(world) {
  world_.Module<InputModule>().pointerOverUi = [this](Vector2 p) { return IsPointOverUi(p); };
}

void EventSystem::Shutdown() {
  if (auto* in = world_.FindModule<InputModule>()) in->pointerOverUi = nullptr;
}

void MarkUiChanged(World& world) {
  if (auto* es = world.FindModule<EventSystem>()) es->MarkUiChanged();
}

void EventSystem::AddCanvas(Canvas& canvas) {
  MarkUiChanged();
  // Kept in creation order, whenever each wakes: among canvases of one sorting order the later
  // one is on top, as it is drawn.
  auto at = std::upper_bound(canvases_.begin(), canvases_.end(), canvas.creationOrder(),
                             [](uint64_t order, const Ref<Canvas>& c) { return c && order < c->creationOrder(); });
  if (at != canvases_.begin() && std::prev(at)->Get() == &canvas) return;
  canvases_.insert(at, Ref<Canvas>(&canvas));
}

void EventSystem::RemoveCanvas(const Canvas& canvas) {
  MarkUiChanged();
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

namespace {

// Depth-first in drawing order, so the last hit is the topmost. A disabled canvas hides its
// subtree; a canvas group that blocks no raycasts lets the pointer through its subtree.
void CollectHits(const GameObject& o, bool blocks, Vector2 p, GameObject*& top) {
  if (!o.activeSelf()) return;
  if (const Canvas* c = o.GetComponent<Canvas>(); c && !c->enabled()) return;
  for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : (blocks && g->blocksRaycasts());
  }
  if (blocks) {
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt) {
      for (const Graphic* g : o.GetComponents<Graphic>()) {
        if (g->enabled() && g->raycastTarget() && rt->Contains(p)) {
          top = const_cast<GameObject*>(&o);
          break;
        }
      }
    }
  }
  for (const Transform* child : o.transform().children()) CollectHits(child->gameObject(), blocks, p, top);
}

}  // namespace

GameObject* EventSystem::RaycastUi(Vector2 p) const {
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& ref : canvases_)
    if (Canvas* c = ref.Get(); c && c->isRootCanvas() && c->isActiveAndEnabled()) roots.push_back(c);
  // Higher sorting order draws on top; among equals, the later canvas does.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    GameObject& root = (*it)->gameObject();
    // Groups above the canvas still count.
    const Transform* parent = root.transform().parent();
    const bool blocks = !parent || CanvasGroup::AllowsRaycasts(parent->gameObject());
    GameObject* top = nullptr;
    CollectHits(root, blocks, p, top);
    if (top) return top;
  }
  return nullptr;
}

bool EventSystem::IsPointOverUi(Vector2 p) const { return RaycastUi(p) != nullptr; }

Vector2 EventSystem::PositionOf(const InputModule& input, int pointerId) const {
  if (pointerId == InputModule::kMousePointer) return input.mousePosition();
  for (const Touch& t : input.touches())
    if (t.fingerId == pointerId) return t.position;
  return input.mousePosition();
}

bool EventSystem::IsPointerOverGameObject() const { return IsPointerOverGameObject(InputModule::kMousePointer); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto* input = world_.FindModule<InputModule>();
  return input && IsPointOverUi(PositionOf(*input, pointerId));
}

void EventSystem::Send(GameObject* target, Hook hook) {
  if (!target) return;
  target->Notify(hook, [hook](Component& c) {
    switch (hook) {
      case Hook::PointerDown: return c.OnPointerDown();
      case Hook::PointerUp: return c.OnPointerUp();
      case Hook::PointerEnter: return c.OnPointerEnter();
      case Hook::PointerExit: return c.OnPointerExit();
      case Hook::PointerClick: return c.OnPointerClick();
      case Hook::Drag: return c.OnDrag();
      default: return;
    }
  });
}

EventSystem::HoverKey EventSystem::CurrentHoverKey(const InputModule& input) const {
  HoverKey key;
  key.mouse = input.mousePosition();
  for (int b = 0; b < 3; ++b)
    if (input.GetMouseButton(b)) key.buttons |= 1 << b;
  // Without a render module the screen has its default size, and the first rect asked for makes one.
  if (const auto* rm = world_.FindModule<RenderModule>()) {
    key.screenWidth = rm->screenWidth;
    key.screenHeight = rm->screenHeight;
  }
  key.ui = uiGeneration_;
  key.hierarchy = world_.hierarchyGeneration();
  return key;
}

void EventSystem::UpdateHover(InputModule& input) {
  if (input.touchCount() > 0) return;  // a finger has no hover; the mouse keeps its last one
  // While nothing the hit test reads has changed, its last answer stands. The handler is still
  // looked up afresh, so a listener added above the widget hit gets the next enter.
  const HoverKey key = CurrentHoverKey(input);
  if (!hoverKnown_ || !(key == hoverKey_)) {
    hoverHit_ = Ref<GameObject>(RaycastUi(input.mousePosition()));
    hoverKey_ = key;
    hoverKnown_ = true;
    ++hoverCasts_;
  }
  GameObject* hit = hoverHit_.Get();
  GameObject* enter = FindHandler(hit, Hook::PointerEnter);
  GameObject* previous = hovered_.Get();
  if (enter == previous) return;
  pointer_ = {InputModule::kMousePointer, input.mousePosition(), input.mousePosition(), input.mouseDelta()};
  hovered_ = Ref<GameObject>(enter);
  Send(FindHandler(previous, Hook::PointerExit), Hook::PointerExit);
  Send(enter, Hook::PointerEnter);
}

void EventSystem::FrameBegin() {
  InputModule& input = world_.Module<InputModule>();
  UpdateHover(input);
  for (const PointerEvent& e : input.pointerEvents()) {
    if (e.press) {
      GameObject* hit = RaycastUi(e.position);
      Press press;
      press.downTarget = Ref<GameObject>(FindHandler(hit, Hook::PointerDown));
      press.clickTarget = Ref<GameObject>(FindHandler(hit, Hook::PointerClick));
      press.dragTarget = Ref<GameObject>(FindHandler(hit, Hook::Drag));
      press.pressPosition = press.lastPosition = e.position;
      presses_[e.pointerId] = press;
      // Pressing selects the widget pressed, or clears the selection.
      Selectable* sel = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
      selected_ = Ref<GameObject>(sel && sel->IsInteractable() ? &sel->gameObject() : nullptr);
      pointer_ = {e.pointerId, e.position, e.position, Vector2(0)};
      Send(press.downTarget.Get(), Hook::PointerDown);
      continue;
    }
    auto it = presses_.find(e.pointerId);
    if (it == presses_.end()) continue;
    const Press press = it->second;
    presses_.erase(it);
    pointer_ = {e.pointerId, e.position, press.pressPosition, e.position - press.lastPosition};
    Send(press.downTarget.Get(), Hook::PointerUp);
    if (e.canceled) continue;
    GameObject* clicked = press.clickTarget.Get();
    if (clicked && FindHandler(RaycastUi(e.position), Hook::PointerClick) == clicked) Send(clicked, Hook::PointerClick);
  }
  // Held presses that moved drag their widget.
  for (auto& [id, press] : presses_) {
    const Vector2 pos = PositionOf(input, id);
    if (pos == press.lastPosition) continue;
    pointer_ = {id, pos, press.pressPosition, pos - press.lastPosition};
    press.lastPosition = pos;
    Send(press.dragTarget.Get(), Hook::Drag);
  }
}

void EventSystem::Gui() {
  if (!guiEnabled) return;
  std::vector<Ref<Component>> receivers;
  for (const Ref<Component>& ref : world_.guiListeners())
    if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) receivers.push_back(ref);
  for (const auto& r : receivers)
    if (Component* c = r.Get(); c && c->isActiveAndEnabled()) c->OnGUI();
}

}  // namespace engine
