// The root of a UI tree: drawn over the scene in sortingOrder (higher on top), and scaled from a
// reference resolution to the screen. A canvas brings the world's EventSystem into being.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas final : public Component {
 public:
  int sortingOrder = 0;
  /// Canvas units to pixels when referenceResolution is (0, 0).
  float fixedScaleFactor = 1;
  /// The resolution the layout was made for, (0, 0) for none; the canvas then scales with the screen.
  Vector2 referenceResolution{0, 0};
  /// 0 scales by width, 1 by height, in between blends the two (in log space).
  float matchWidthOrHeight = 0;

  /// Pixels per canvas unit, > 0.
  float scaleFactor() const;
  /// The outermost canvas above (or this one).
  const Canvas& rootCanvas() const;
  bool isRootCanvas() const { return &rootCanvas() == this; }

  void Awake() override;
  static void Reflect(Reflector<Canvas>& r);
};

}  // namespace engine
