// The frame-rate readout: averages the real frame rate over short intervals of game time, shows it
// coloured by how good it is, and keeps the last average for the adaptive quality check.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class HUDFPS : public engine::Component {
 public:
  float updateInterval = 0.5f;  ///< game seconds of one measuring interval, > 0
  float accumulatedFps = 0;     ///< sum of the per-frame rates of the current interval
  int frameCount = 0;           ///< frames in the current interval
  float timeLeft = 0;           ///< game seconds left in the current interval
  engine::Ref<engine::Text> _text;  ///< where the readout shows; the object's own text if unset
  float fps = 0;                ///< frames per second over the last completed interval; 0 before one

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<HUDFPS>& r);
};

}  // namespace game
