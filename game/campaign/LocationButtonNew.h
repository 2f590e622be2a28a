// The second kind of map location button, with a lock image and a star row; pressing it selects
// the location for the objectives panel that tells the location's goals.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

class MapScreenController;

class LocationButtonNew : public engine::Component {
 public:
  engine::Ref<MapScreenController> _mapScreenController;
  int _zoneIndex = 0;
  int _locationIndex = 0;
  engine::Ref<engine::Image> _squareImage;
  engine::Ref<engine::GameObject> _lockImage;
  engine::Ref<engine::GameObject> _stars;  ///< the star row
  std::string _starFull;
  std::string _starEmpty;
  std::vector<engine::Ref<engine::Image>> _missionStars;
  bool isLocked = true;

  void Init();
  void SetLocationLocked(bool locked);
  void OnPress();

  void Start() override;
  static void Reflect(engine::Reflector<LocationButtonNew>& r);
};

}  // namespace game
