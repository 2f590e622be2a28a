// Colours the UI image on its object with the game model's UI background panel colour, once, at start.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SetUIBGPanelColor : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
