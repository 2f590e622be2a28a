// Pointer press and release triggers.
#include "engine/ui/EventTrigger.h"

namespace engine {

// Reflection gets both events and the two handlers that invoke them, so each can be reached by
// name.
void EventTrigger::Reflect(Reflector<EventTrigger>& r) {
  r.Field("onPointerDown", &EventTrigger::onPointerDown)
      .Field("onPointerUp", &EventTrigger::onPointerUp)
      .Method("OnPointerDown", &EventTrigger::OnPointerDown)
      .Method("OnPointerUp", &EventTrigger::OnPointerUp);
}

}  // namespace engine
