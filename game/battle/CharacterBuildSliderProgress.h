// A build-progress slider of the castle battle's build queue: follows the player army's current build.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace game {

class CharacterBuildSliderProgress : public engine::Component {
 public:
  engine::Ref<engine::Slider> _slider;

  void Update() override;
  static void Reflect(engine::Reflector<CharacterBuildSliderProgress>& r);
};

}  // namespace game
