// Plays an attack sound group of the sound bank at a slightly random pitch each time its object is
// enabled, at most once every 0.2 s of scene time.
#pragma once

#include "engine/core/Component.h"

namespace game {

class PlayPlayAttackSoundGroup : public engine::Component {
 public:
  int _soundsGroup = 0;                    ///< attack group number of the bank
  float _pitchMin = 0.8f;
  float _pitchAddRandomMultiplier = 0.4f;  ///< the pitch rises by up to 0.3 x this
  float lastPlayTime = 0;                  ///< scene seconds of the last play

  void OnEnable() override;
  static void Reflect(engine::Reflector<PlayPlayAttackSoundGroup>& r);
};

}  // namespace game
