// The base of widgets that react to the pointer: an interactable flag that canvas groups above
// can override, and the pointer position mapped into the widget's rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Selectable : public Component {
 public:
  bool interactable = true;

  /// Own flag, enabled on an active object, and no canvas group above says otherwise.
  bool IsInteractable() const;

  static void Reflect(Reflector<Selectable>& r);

 protected:
  /// Where the current pointer lies across this widget's rect: 0..1 on each axis, clamped.
  Vector2 PointerInRect() const;
};

}  // namespace engine
