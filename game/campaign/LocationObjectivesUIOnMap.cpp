// The objectives panel with the need-more-stars view.
#include "game/campaign/LocationObjectivesUIOnMap.h"

namespace game {

// Switches one panel between its objectives view and its need-more-stars view. Both setters go
// through OpenObjectivesView with the two views swapped, so that one is on and the other off;
// closing only plays an animation.
void LocationObjectivesUIOnMap::Reflect(engine::Reflector<LocationObjectivesUIOnMap>& r) {
  r.Field("_starOn", &LocationObjectivesUIOnMap::_starOn)
      .Field("_starOff", &LocationObjectivesUIOnMap::_starOff)
      .Field("_stars", &LocationObjectivesUIOnMap::_stars)
      .Field("_objectivesText", &LocationObjectivesUIOnMap::_objectivesText)
      .Field("_UIAnimator", &LocationObjectivesUIOnMap::_UIAnimator)
      .Field("_objectivesUI", &LocationObjectivesUIOnMap::_objectivesUI)
      .Field("_needMoreStarsUI", &LocationObjectivesUIOnMap::_needMoreStarsUI)
      .Field("_needMoreStarsText", &LocationObjectivesUIOnMap::_needMoreStarsText)
      .Method("CloseObjectives", &LocationObjectivesUIOnMap::CloseObjectives);
}

// Each pointer may be null and is then skipped. A caller that still has content to fill in passes
// a null animator and plays the opening itself.
void OpenObjectivesView(engine::GameObject* show, engine::GameObject* hide, engine::Animator* animator) {
  if (show) show->SetActive(true);
  if (hide) hide->SetActive(false);
  if (animator) animator->Play(LocationObjectivesUIOnMap::kAppearState, 0, 0);
}

void LocationObjectivesUIOnMap::SetObjectives(const std::shared_ptr<LocationInfo>&) {
  OpenObjectivesView(_objectivesUI.Get(), _needMoreStarsUI.Get(), _UIAnimator.Get());
}

// Neither argument is read, so a null record is fine here.
void LocationObjectivesUIOnMap::SetNeedMoreStars(const std::shared_ptr<LocationInfo>&, int) {
  OpenObjectivesView(_needMoreStarsUI.Get(), _objectivesUI.Get(), _UIAnimator.Get());
}

void LocationObjectivesUIOnMap::CloseObjectives() {
  // Leaves both views' active flags as they are; the next setter decides them.
  if (engine::Animator* animator = _UIAnimator.Get()) animator->Play(kCloseState, 0, 0);
}

}  // namespace game
