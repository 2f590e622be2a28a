// Puts the battle camera rig at its start position when the scene starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class CameraAspect : public engine::Component {
 public:
  /// Local positions for screens wider than 3:2 and for the others.
  engine::Vector3 widePosition{0};
  engine::Vector3 normalPosition{0};

  /// The local position applied at the last start.
  static inline engine::Vector3 CameraStartPos{0};

  void Start() override;
  static void Reflect(engine::Reflector<CameraAspect>& r);
};

}  // namespace game
