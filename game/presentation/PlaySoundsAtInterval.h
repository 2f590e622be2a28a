// Plays an attack sound group of the sound bank at random intervals of game time while its object
// is active: the first after 1 to 3 s, then every `_timerMin` to `_timerMax` s.
#pragma once

#include "engine/core/Component.h"

namespace game {

class PlaySoundsAtInterval : public engine::Component {
 public:
  int _soundsGroup = 0;   ///< attack group number of the bank
  float _timerMin = 3;    ///< seconds, shortest interval after the first
  float _timerMax = 7;    ///< seconds, longest interval after the first
  float intervalTimer = 0;
  float nextInterval = 0;

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<PlaySoundsAtInterval>& r);
};

}  // namespace game
