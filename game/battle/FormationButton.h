// One formation slot: a press that begins over it places the selected troop there, unless the
// press is over the UI, in the top or bottom 15 % of the screen, or a consent screen or a
// notification is showing.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FormationButton : public engine::Component {
 public:
  /// Sent by input when a press begins over the slot's collider.
  void OnMouseDown() override;
};

}  // namespace game
