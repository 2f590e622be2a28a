// Buttons.
#include "engine/ui/Button.h"

namespace engine {

// Exposes the click event to reflection and invokes it only while interactable.
void Button::Reflect(Reflector<Button>& r) {
  r.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
