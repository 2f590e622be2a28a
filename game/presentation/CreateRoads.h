// Lays a chain of ten road segments from its own position, each turned at random, and shows the
// final building on the last one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class CreateRoads : public engine::Component {
 public:
  static constexpr const char* kSegmentPath = "Game/RoadSegment";
  static constexpr int kSegments = 10;

  engine::Vector3 nextPosition{0};  ///< where the next segment goes

  void Start() override;
  static void Reflect(engine::Reflector<CreateRoads>& r);
};

}  // namespace game
