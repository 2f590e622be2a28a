// The base of drawn UI elements (text, images): a colour and whether it takes the pointer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  /// Whether the pointer stops here (counts as "over UI" and reaches this element's handlers).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value);

  // Whether a graphic is there decides what the pointer hits: the event system hears of it.
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<Graphic>& r);

 private:
  bool raycastTarget_ = true;
};

}  // namespace engine
