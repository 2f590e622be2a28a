// The layout of a UI element: a rectangle in its parent's rectangle (the screen for a root
// canvas), by anchors, pivot, anchored position and size, in canvas units. Hit tests use it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// A rectangle in screen pixels, origin bottom-left.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 min() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  /// Min edges inside, max edges outside, so neighbouring rects never both contain a point.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform final : public Component {
 public:
  /// 0..1 of the parent rect, bottom-left corner of the anchor box (default the centre).
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { Set(anchorMin_, v); }
  /// 0..1 of the parent rect, top-right corner of the anchor box (default the centre).
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { Set(anchorMax_, v); }
  /// 0..1 of this rect: the point anchoredPosition places (default the centre).
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { Set(pivot_, v); }
  /// Canvas units from the anchor reference point to the pivot.
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { Set(anchoredPosition_, v); }
  /// Canvas units added to the anchor box's size (default 100 x 100).
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { Set(sizeDelta_, v); }

  /// Where this element is on screen, in pixels; a root canvas covers the whole screen.
  Rect rect() const;
  bool Contains(Vector2 screenPoint) const { return rect().Contains(screenPoint); }
  /// Places the element at a fixed pixel rectangle inside its parent (anchors at the bottom-left).
  void SetScreenRect(const Rect& r);

  // The layout decides what the pointer hits: the event system hears of every change.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Reflect(Reflector<RectTransform>& r);

 private:
  void Set(Vector2& field, Vector2 v);
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
