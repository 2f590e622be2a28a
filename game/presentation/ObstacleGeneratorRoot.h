// The root of a scenery set: its background kind, and the call that lets every row check whether
// it should scatter again.
#pragma once

#include "engine/core/Component.h"
#include "game/battle/BackgroundType.h"

namespace game {

class ObstacleGeneratorRoot : public engine::Component {
 public:
  game::BackgroundType BackgroundType = game::BackgroundType::DesertA;

  /// Runs the level test of every active row on this object and below.
  void Init();

  static void Reflect(engine::Reflector<ObstacleGeneratorRoot>& r);
};

}  // namespace game
