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
  /// false: the pointer passes through everything below.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  /// true: the groups above count for nothing here and below.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  // Groups decide what the pointer hits: the event system hears of every change.
  void OnEnable() override;
  void OnDisable() override;

  /// Whether the groups on `object` and above let widgets react.
  static bool AllowsInteraction(const GameObject& object);
  /// Whether the groups on `object` and above let it take the pointer.
  static bool AllowsRaycasts(const GameObject& object);
  /// The product of the alphas on `object` and above.
  static float Alpha(const GameObject& object);

  static void Reflect(Reflector<CanvasGroup>& r);

 private:
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
