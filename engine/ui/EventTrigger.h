// Pointer press and release as wired calls, for widgets that act while held (a hold-to-move button).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventTrigger final : public Component {
 public:
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;

  void OnPointerDown() { onPointerDown.Invoke(); }
  void OnPointerUp() { onPointerUp.Invoke(); }

  static void Reflect(Reflector<EventTrigger>& r);
};

}  // namespace engine
