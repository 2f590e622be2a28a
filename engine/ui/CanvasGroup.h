// Settings shared by a UI subtree: its opacity, whether its widgets react, and whether it takes
// the pointer at all. Groups multiply down the hierarchy unless one ignores its parents.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
 public:
  float alpha = 1;           ///< 0..1
  bool interactable = true;  ///< false: widgets below do not react
  bool blocksRaycasts = true;  ///< false: the pointer passes through everything below
  bool ignoreParentGroups = false;

  /// Whether the groups on `object` and above let widgets react.
  static bool AllowsInteraction(const GameObject& object);
  /// Whether the groups on `object` and above let it take the pointer.
  static bool AllowsRaycasts(const GameObject& object);
  /// The product of the alphas on `object` and above.
  static float Alpha(const GameObject& object);

  static void Reflect(Reflector<CanvasGroup>& r);
};

}  // namespace engine
