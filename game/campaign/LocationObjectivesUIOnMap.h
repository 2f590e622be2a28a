// The map's objectives panel that also carries the view telling that more stars are needed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/LocationInfo.h"

namespace game {

class LocationObjectivesUIOnMap : public engine::Component {
 public:
  static constexpr const char* kAppearState = "ObjectivesUIAppear";
  static constexpr const char* kCloseState = "ObjectivesUIClose";

  std::string _starOn, _starOff;
  std::vector<engine::Ref<engine::Image>> _stars;
  engine::Ref<engine::Text> _objectivesText;
  engine::Ref<engine::Animator> _UIAnimator;
  engine::Ref<engine::GameObject> _objectivesUI;
  engine::Ref<engine::GameObject> _needMoreStarsUI;
  engine::Ref<engine::Text> _needMoreStarsText;

  void SetObjectives(const std::shared_ptr<LocationInfo>& location);
  void SetNeedMoreStars(const std::shared_ptr<LocationInfo>& location, int stars);
  void CloseObjectives();

  static void Reflect(engine::Reflector<LocationObjectivesUIOnMap>& r);
};

/// Shows one of a panel's two views and plays its opening.
void OpenObjectivesView(engine::GameObject* show, engine::GameObject* hide, engine::Animator* animator);

}  // namespace game
