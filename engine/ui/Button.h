// A push button: its click handlers run when a press is released over it, if it is interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable {
 public:
  UiEvent<> onClick;

  /// The pointer was pressed and released over this button; ignored unless interactable.
  void OnPointerClick() override;

  static void Reflect(Reflector<Button>& r);
};

}  // namespace engine
