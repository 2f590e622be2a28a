// A location on a map zone view: hidden while locked, a full star once completed; pressing it
// selects the location and opens the objectives panel with its mission and picture.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class MapScreenController;

class LocationButton : public engine::Component {
 public:
  engine::Ref<MapScreenController> _mapScreenController;
  int _zoneIndex = 0;
  int _locationIndex = 0;
  engine::Ref<engine::Image> _squareImage;
  std::string _imageMission;  ///< the mission's picture, taken from _squareImage at start
  std::string _starFull;
  std::string _starEmpty;
  bool isLocked = true;

  void Init();
  void SetLocationLocked(bool locked);
  void OnPress();

  void Start() override;
  static void Reflect(engine::Reflector<LocationButton>& r);
};

}  // namespace game
