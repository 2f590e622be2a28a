// Mirrors the player army's build progress on a slider every frame.
#include "game/battle/CharacterBuildSliderProgress.h"

#include "game/battle/CharacterManager.h"

namespace game {

void CharacterBuildSliderProgress::Update() {
  engine::Slider* slider = _slider.Get();
  CharacterManager* army = CharacterManager::Instance.Get();
  if (!slider || !army) return;
  slider->SetValue(army->CurrentBuildProgress());
}

void CharacterBuildSliderProgress::Reflect(engine::Reflector<CharacterBuildSliderProgress>& r) {
  r.Field("_slider", &CharacterBuildSliderProgress::_slider);
}

}  // namespace game
