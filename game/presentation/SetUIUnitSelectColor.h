// Colours the UI image on its object with the game model's unit-select UI colour, once, at start.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SetUIUnitSelectColor : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
