// Added to every vehicle and turret as it starts: takes the formation slots around it out of
// play, then removes itself.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RemoveNearbyFormationButtons : public engine::Component {
 public:
  /// A slot closer than this (straight line) ...
  static constexpr float kClearDistance = 10;
  /// ... and closer than this along z is cleared.
  static constexpr float kClearDepth = 8;

  void RemoveSelf();

  void Start() override;
  static void Reflect(engine::Reflector<RemoveNearbyFormationButtons>& r);
};

}  // namespace game
