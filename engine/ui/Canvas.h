// The root of a UI tree: drawn over the scene in sortingOrder (higher on top), and scaled from a
// reference resolution to the screen. A canvas brings the world's EventSystem into being and
// registers with it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas final : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int value);
  /// Canvas units to pixels when referenceResolution is (0, 0).
  float fixedScaleFactor() const { return fixedScaleFactor_; }
  void SetFixedScaleFactor(float value);
  /// The resolution the layout was made for, (0, 0) for none; the canvas then scales with the screen.
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 value);
  /// 0 scales by width, 1 by height, in between blends the two (in log space).
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float value);

  /// Pixels per canvas unit, > 0.
  float scaleFactor() const;
  /// The outermost canvas above (or this one).
  const Canvas& rootCanvas() const;
  bool isRootCanvas() const { return &rootCanvas() == this; }

  /// A canvas is known to the event system from its awake to its destroy.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  static void Reflect(Reflector<Canvas>& r);

 private:
  template <class T>
  void Set(T& field, T value);
  int sortingOrder_ = 0;
  float fixedScaleFactor_ = 1;
  Vector2 referenceResolution_{0, 0};
  float matchWidthOrHeight_ = 0;
};

}  // namespace engine
