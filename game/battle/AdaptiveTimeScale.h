// Once per process, samples the frame-rate readout 1, 1.5 and 2 s after the battle scene starts;
// on a slow device it lowers the resolution to 40 %, turns anti-aliasing off and slows the battle
// time scale to 1.
#pragma once

#include "engine/core/Component.h"

namespace game {

class AdaptiveTimeScale : public engine::Component {
 public:
  /// The object of the frame-rate readout (its HUDFPS's fps is read).
  engine::Ref<engine::GameObject> _fps;
  int threshold = 25;  ///< an average below this marks the device slow
  float sample1 = 0, sample2 = 0, sample3 = 0;

  /// The check ran in this process: set when the last sample is taken, so a battle scene left
  /// before then leaves the check to the next one.
  static inline bool checked = false;

  void Sample1();
  void Sample2();
  void Sample3();
  /// Applies the slow-device settings when the average of the samples is below the threshold.
  void Evaluate();
  /// The readout's fps now; 0 without a readout.
  float ReadFps() const;

  static void ResetStatics() { checked = false; }

  void Start() override;
  static void Reflect(engine::Reflector<AdaptiveTimeScale>& r);
};

}  // namespace game
