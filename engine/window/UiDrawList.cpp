// Gathering the UI: root canvases in sorting order, each tree depth-first, with canvas-group
// alpha, button looks, fills, outlines and the widgets' own tracks, handles and checks.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/window/DrawList.h"

namespace engine {

namespace {

// Flattens the UI tree into a DrawList: `ui` receives the quads in order, `texts` the text runs
// that some of those quads point to by index. BuildUiDrawList picks and sorts the root canvases,
// reads the pointer state once and hands each root to UiCollector::Visit. Visit carries the
// inherited alpha down the tree and emits an object's image, then its widget parts, then its own
// text, before going on to the children. The collector's scale has to be set before each root,
// because borders, outlines and font sizes depend on it.
Color Tint(Color c, float k, float alpha) { return {c.r * k, c.g * k, c.b * k, c.a * alpha}; }

// True when `o` is the hit object itself or one of its ancestors, so a press on a button's caption
// counts as a press on the button. A null hit gives false.
bool IsAbove(const GameObject* hit, const GameObject& o) {
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &o) return true;
  return false;
}

// ("ButtonZoomIn", "Button") -> "Zoom In": what a button's art shows, from its sprite's name.
std::string SpriteLabel(std::string_view sprite, std::string_view prefix) {
  // A capital must follow the prefix: both "Button" and "Buttons" give an empty label.
  if (sprite.size() <= prefix.size() || sprite.substr(0, prefix.size()) != prefix ||
      !std::isupper(static_cast<unsigned char>(sprite[prefix.size()])))
    return {};
  std::string label;
  for (char ch : sprite.substr(prefix.size())) {
    // Each capital starts a new word, so "ButtonHUD" becomes "H U D".
    if (std::isupper(static_cast<unsigned char>(ch)) && !label.empty()) label += ' ';
    label += ch;
  }
  return label;
}

// Whether something below `o` writes words already.
bool HasText(const GameObject& o) {
  // A disabled or blank Text does not count, so the label from the sprite's name can still appear.
  for (const engine::Text* t : o.GetComponentsInChildren<engine::Text>())
    if (t->enabled() && !t->text.empty()) return true;
  return false;
}

// A font size at which `text` fits in `width` pixels on one line (bold glyphs run about 0.7 em).
float FittingPixels(const std::string& text, float width) {
  // Solves 0.7 * size * pixels = 0.9 * width: 10 characters in 140 pixels give 18. An empty text
  // counts as one character, which avoids a division by zero.
  return 0.9f * width / (0.7f * static_cast<float>(std::max<size_t>(text.size(), 1)));
}

const Color kTrack{0.08f, 0.08f, 0.1f, 0.75f};
const Color kFill{0.95f, 0.8f, 0.25f, 1};
const Color kHandle{0.9f, 0.9f, 0.92f, 1};

// State shared by the whole walk. `pointerHit` stays null unless the pointer is held, and `scale`
// is that of the root canvas being visited.
struct UiCollector {
  DrawList& out;
  const GameObject* pointerHit = nullptr;
  bool pointerHeld = false;
  float scale = 1;

  void Rect(const engine::Rect& r, const Color& c, Vector4 uv = {0, 0, 1, 1}) {
    // Besides invisible colours this drops empty shapes, such as the fill of a slider at 0 or the
    // side strips of a frame too low to have them.
    if (c.a <= 0.001f || r.width <= 0 || r.height <= 0) return;
    // The -1 marks a plain quad; text quads carry an index into `out.texts` there.
    out.ui.push_back({r, c, uv, -1});
  }

  void Frame(const engine::Rect& r, const Color& c) {
    const float w = std::max(2.f, 5 * scale);
    Rect({r.x, r.y, r.width, w}, c);
    Rect({r.x, r.y + r.height - w, r.width, w}, c);
    // The side strips stop short of the top and bottom ones, so a translucent colour is not laid
    // twice over the corners.
    Rect({r.x, r.y + w, w, r.height - 2 * w}, c);
    Rect({r.x + r.width - w, r.y + w, w, r.height - 2 * w}, c);
  }

  void Label(const std::string& text, const engine::Rect& r, float pixels, TextAnchor anchor, const Color& c) {
    out.texts.push_back({text, std::max(1, static_cast<int>(std::lround(pixels))), anchor, r});
    // The run has to be in `out.texts` already, because the quad stores the index of the last one.
    out.ui.push_back({r, c, {0, 0, 1, 1}, static_cast<int>(out.texts.size() - 1)});
  }

  void Text(const engine::Text& t, const engine::Rect& r, float alpha, const Outline* outline) {
    if (t.text.empty() || t.color.a * alpha <= 0.001f) return;
    // Font sizes are in canvas units: size 14 at scale 1.5 gives 21 pixels. The floor of 1 keeps
    // tiny scales from asking for size 0.
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.fontSize) * scale)));
    const Color c{t.color.r, t.color.g, t.color.b, t.color.a * alpha};
    auto run = [&](const engine::Rect& at, const Color& col) {
      out.texts.push_back({t.text, px, t.alignment, at});
      out.ui.push_back({at, col, {0, 0, 1, 1}, static_cast<int>(out.texts.size() - 1)});
    };
    // The outline copies go in first, so the text itself comes after them in the list.
    if (outline) ForOutline(*outline, r, c, run);
    run(r, c);
  }

  // Calls `draw` once per diagonal: a distance of (1, -1) at scale 2 gives the offsets (2, -2),
  // (-2, -2), (2, 2) and (-2, 2). Multiplying by the graphic's alpha lets the outline fade
  // together with what it surrounds.
  template <class F>
  void ForOutline(const Outline& o, const engine::Rect& r, const Color& graphic, F&& draw) {
    Color c = o.effectColor;
    if (o.useGraphicAlpha) c.a *= graphic.a;
    const float dx = o.effectDistance.x * scale, dy = o.effectDistance.y * scale;
    for (Vector2 d : {Vector2(dx, dy), Vector2(-dx, dy), Vector2(dx, -dy), Vector2(-dx, -dy)})
      draw(engine::Rect{r.x + d.x, r.y + d.y, r.width, r.height}, c);
  }

  // How a selectable shows its state: dimmed when it does not react, darker while pressed.
  float StateShade(const Selectable& s, float& alpha) const {
    // Alpha is changed through the reference, so callers pass a copy and the object's other parts
    // keep the original value.
    if (!s.IsInteractable()) {
      alpha *= 0.5f;
      return 0.78f;
    }
    if (pointerHeld && IsAbove(pointerHit, s.gameObject())) return 0.78f;
    return 1.f;
  }

  void Widget(const GameObject& o, const engine::Rect& r, float alpha) {
    if (const auto* s = o.GetComponent<Slider>(); s && s->enabled()) {
      Rect(r, Tint(kTrack, 1, alpha));
      const float t = s->normalizedValue();
      engine::Rect f = r;
      // The rect's origin is its bottom-left corner, so the two reversed directions must move it
      // as well as shrink it. RightToLeft at 0.25 in a 200 wide track starts at 150 and is 50
      // wide.
      switch (s->direction) {
        case SliderDirection::LeftToRight: f.width *= t; break;
        case SliderDirection::RightToLeft: f.x += r.width * (1 - t); f.width *= t; break;
        case SliderDirection::BottomToTop: f.height *= t; break;
        case SliderDirection::TopToBottom: f.y += r.height * (1 - t); f.height *= t; break;
      }
      float a = alpha;
      Rect(f, Tint(kFill, StateShade(*s, a), a));
    }
    if (const auto* s = o.GetComponent<Scrollbar>(); s && s->enabled()) {
      Rect(r, Tint(kTrack, 1, alpha));
      const bool horizontal = s->direction == SliderDirection::LeftToRight || s->direction == SliderDirection::RightToLeft;
      const float len = horizontal ? r.width : r.height;
      const float handle = std::max(len * s->size(), 4.f * scale);
      // The handle travels only the length it does not cover: 200 long with a handle of 50 and
      // value 0.2 puts it at 30, or at 120 when the direction is reversed.
      float along = (len - handle) * s->value();
      if (s->direction == SliderDirection::RightToLeft || s->direction == SliderDirection::TopToBottom)
        along = len - handle - along;
      const engine::Rect h = horizontal ? engine::Rect{r.x + along, r.y, handle, r.height}
                                        : engine::Rect{r.x, r.y + along, r.width, handle};
      float a = alpha;
      Rect(h, Tint(kHandle, StateShade(*s, a), a));
    }
    if (const auto* t = o.GetComponent<Toggle>(); t && t->enabled()) {
      const float side = std::min(r.width, r.height);
      // The box is a square at the left end, centred vertically; the rest of a wide toggle stays
      // free.
      const engine::Rect box{r.x, r.y + (r.height - side) * 0.5f, side, side};
      float a = alpha;
      // StateShade halves `a` for a toggle that does not react, so it runs before either Tint
      // reads it.
      const float shade = StateShade(*t, a);
      Rect(box, Tint(kHandle, shade, a));
      if (t->isOn()) {
        const float inset = side * 0.22f;
        Rect({box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset}, Tint({0.15f, 0.55f, 0.2f, 1}, shade, a));
      }
    }
    if (const auto* d = o.GetComponent<Dropdown>(); d && d->enabled() && d->expanded()) {
      const auto& options = d->options();
      for (size_t i = 0; i < options.size(); ++i) {
        // Options hang below the closed box, each as tall as the box: with y 100 and height 30 the
        // first row is at 70, the second at 40.
        const engine::Rect row{r.x, r.y - r.height * static_cast<float>(i + 1), r.width, r.height};
        const bool chosen = static_cast<int>(i) == d->value();
        Rect(row, Tint(chosen ? Color{0.3f, 0.4f, 0.6f, 1} : Color{0.15f, 0.15f, 0.18f, 1}, 1, 0.95f * alpha));
        out.texts.push_back({options[i], std::max(1, static_cast<int>(std::lround(row.height * 0.5f))),
                             TextAnchor::MiddleLeft, {row.x + 8 * scale, row.y, row.width - 16 * scale, row.height}});
        // Reading the rect back from the run keeps the quad and its text on the same inset area.
        out.ui.push_back({out.texts.back().rect, {1, 1, 1, alpha}, {0, 0, 1, 1}, static_cast<int>(out.texts.size() - 1)});
      }
    }
  }

  void Visit(const GameObject& o, float alpha) {
    // activeSelf is enough here: the walk has already passed every parent up to the root, and the
    // root was checked with isActiveAndEnabled.
    if (!o.activeSelf()) return;
    if (const Canvas* c = o.GetComponent<Canvas>(); c && !c->enabled()) return;
    for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // Nested groups multiply, so 0.5 inside 0.5 gives 0.25; a group that ignores its parents
      // starts again from its own alpha.
      alpha = g->ignoreParentGroups() ? math::Clamp01(g->alpha) : alpha * math::Clamp01(g->alpha);
    }
    // Only the object's own drawing is skipped. The children are still visited, since a group
    // below may ignore its parents and be visible again.
    if (alpha > 0.001f) {
      if (const RectTransform* rt = o.GetComponent<RectTransform>()) {
        const engine::Rect r = rt->rect();
        const Outline* outline = o.GetComponent<Outline>();
        if (outline && !outline->enabled()) outline = nullptr;
        if (const auto* img = o.GetComponent<engine::Image>(); img && img->enabled()) {
          float a = alpha;
          float shade = 1;
          if (const auto* sel = o.GetComponent<Selectable>()) shade = StateShade(*sel, a);
          const Color c = Tint(SpriteColor(img->color, img->sprite), shade, a);
          engine::Rect shown = r;
          Vector4 uv{0, 0, 1, 1};
          // A partly filled image is cut on the right, and its texture range with it, so the art
          // is cropped and not squeezed: 0.25 of 200 pixels shows 50 of them.
          if (img->filled && img->fillAmount() < 1) {
            shown.width *= img->fillAmount();
            uv.z = img->fillAmount();
          }
          if (outline) ForOutline(*outline, shown, c, [&](const engine::Rect& at, const Color& col) { Rect(at, col, uv); });
          // A frame sprite is drawn as a border only, leaving its middle open.
          if (IsFrameSprite(img->sprite)) Frame(shown, Tint(img->color, shade, a));
          else Rect(shown, c, uv);
          // A button's art would show its word or its unit; without art the word is written on it.
          if (const std::string label = SpriteLabel(img->sprite, "Button"); !label.empty() && !HasText(o))
            Label(label, r, std::min({r.height * 0.4f, 30 * scale, FittingPixels(label, r.width)}), TextAnchor::MiddleCenter,
                  Tint(Color::White(), shade, a));
          else if (const std::string unit = SpriteLabel(img->sprite, "Unit"); !unit.empty() && o.GetComponent<Selectable>())
            Label(unit, {r.x, r.y + r.height * 0.5f, r.width, r.height * 0.5f}, std::min(22 * scale, FittingPixels(unit, r.width)),
                  TextAnchor::MiddleCenter, Tint(Color::White(), shade, a));
        }
        Widget(o, r, alpha);
        if (const auto* t = o.GetComponent<engine::Text>(); t && t->enabled()) Text(*t, r, alpha, outline);
      }
    }
    for (const Transform* child : o.transform().children()) Visit(child->gameObject(), alpha);
  }
};

}  // namespace

// Appends to `out` without clearing it, so the caller decides what is already in the list.
void BuildUiDrawList(World& world, DrawList& out) {
  std::vector<Canvas*> roots;
  if (const auto* es = world.FindModule<EventSystem>())
    for (const Ref<Canvas>& ref : es->canvases())
      if (Canvas* c = ref.Get(); c && c->isRootCanvas() && c->isActiveAndEnabled()) roots.push_back(c);
  // Past this point the EventSystem is known to exist, because the roots came from it.
  if (roots.empty()) return;
  // Stable, so canvases with equal sorting order keep the event system's order from frame to
  // frame.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  UiCollector col{out, nullptr, false, 1};
  InputModule& input = world.Module<InputModule>();
  // The first touch takes precedence over the mouse.
  const Vector2 pointer = input.touchCount() > 0 ? input.touches().front().position : input.mousePosition();
  col.pointerHeld = input.touchCount() > 0 || input.GetMouseButton(0);
  // The hit matters only for the pressed look, so one raycast is made, and none while nothing is
  // held.
  if (col.pointerHeld) col.pointerHit = world.Module<EventSystem>().RaycastUi(pointer);
  for (Canvas* c : roots) {
    col.scale = c->scaleFactor();
    const Transform* parent = c->transform().parent();
    // Visit applies groups from the root canvas downwards; those on objects above it have to be
    // brought in here.
    const float alpha = parent ? CanvasGroup::Alpha(parent->gameObject()) : 1.f;
    col.Visit(c->gameObject(), alpha);
  }
}

}  // namespace engine
