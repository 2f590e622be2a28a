// The objectives panel with the mission title and picture.
#include "game/campaign/LocationObjectivesUIOnMapNew.h"

#include "engine/core/Log.h"
#include "game/campaign/LocationObjectivesUIOnMap.h"

namespace game {

// Fills the panel with a location's mission title and picture, then plays its opening. It shares
// the view switch and the animation state names with LocationObjectivesUIOnMap, so this panel's
// animator needs states of the same names.
void LocationObjectivesUIOnMapNew::Reflect(engine::Reflector<LocationObjectivesUIOnMapNew>& r) {
  r.Field("_checkmarkOnSprite", &LocationObjectivesUIOnMapNew::_checkmarkOnSprite)
      .Field("_checkmarkOffSprite", &LocationObjectivesUIOnMapNew::_checkmarkOffSprite)
      .Field("_checkbox", &LocationObjectivesUIOnMapNew::_checkbox)
      .Field("_objectiveIcon", &LocationObjectivesUIOnMapNew::_objectiveIcon)
      .Field("_objectivesText", &LocationObjectivesUIOnMapNew::_objectivesText)
      .Field("_UIAnimator", &LocationObjectivesUIOnMapNew::_UIAnimator)
      .Field("_objectivesUI", &LocationObjectivesUIOnMapNew::_objectivesUI)
      .Field("_needMoreStarsUI", &LocationObjectivesUIOnMapNew::_needMoreStarsUI)
      .Field("_needMoreStarsText", &LocationObjectivesUIOnMapNew::_needMoreStarsText)
      .Method("CloseObjectives", &LocationObjectivesUIOnMapNew::CloseObjectives);
}

void LocationObjectivesUIOnMapNew::SetObjectives(const std::shared_ptr<LocationInfo>& location, int,
                                                 const std::string& picture) {
  // The null animator holds the opening back until text, size and picture are set; it is played at
  // the end of this method.
  OpenObjectivesView(_objectivesUI.Get(), _needMoreStarsUI.Get(), nullptr);
  // A null location gives an empty title, which clears the text of the location shown before.
  const std::string title = location ? location->MissionText() : "";
  engine::Debug::Log(std::to_string(title.size()));
  if (engine::Text* text = _objectivesText.Get()) {
    text->text = title;
    // A title of 30 gets size 57, one of 31 gets 48. size() counts bytes, so a letter stored as
    // two bytes in UTF-8 counts twice.
    text->fontSize = static_cast<int>(title.size()) <= kShortTitleLength ? kLargeFontSize : kSmallFontSize;
  }
  if (engine::Image* icon = _objectiveIcon.Get()) icon->sprite = picture;
  if (engine::Animator* animator = _UIAnimator.Get()) animator->Play(LocationObjectivesUIOnMap::kAppearState, 0, 0);
}

void LocationObjectivesUIOnMapNew::CloseObjectives() {
  if (engine::Animator* animator = _UIAnimator.Get()) animator->Play(LocationObjectivesUIOnMap::kCloseState, 0, 0);
}

}  // namespace game
