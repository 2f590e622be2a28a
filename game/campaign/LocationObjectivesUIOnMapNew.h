// The map's objectives panel that shows the chosen location's mission title and picture.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/LocationInfo.h"

namespace game {

class LocationObjectivesUIOnMapNew : public engine::Component {
 public:
  static constexpr int kShortTitleLength = 30;  ///< characters shown at the large size
  static constexpr int kLargeFontSize = 57;
  static constexpr int kSmallFontSize = 48;

  std::string _checkmarkOnSprite, _checkmarkOffSprite;
  engine::Ref<engine::Image> _checkbox;
  engine::Ref<engine::Image> _objectiveIcon;
  engine::Ref<engine::Text> _objectivesText;
  engine::Ref<engine::Animator> _UIAnimator;
  engine::Ref<engine::GameObject> _objectivesUI;
  engine::Ref<engine::GameObject> _needMoreStarsUI;
  engine::Ref<engine::Text> _needMoreStarsText;

  void SetObjectives(const std::shared_ptr<LocationInfo>& location, int index, const std::string& picture);
  /// This panel has no need-more-stars view of its own; the other panel shows it.
  void SetNeedMoreStars(const std::shared_ptr<LocationInfo>&, int) {}
  void CloseObjectives();

  static void Reflect(engine::Reflector<LocationObjectivesUIOnMapNew>& r);
};

}  // namespace game
