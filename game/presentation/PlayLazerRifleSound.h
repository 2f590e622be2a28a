// Plays the laser-rifle sound of the sound bank each time its object is enabled, at most once every
// 0.3 s of scene time; unlike the shot sound it does not wait for the battle to start.
#pragma once

#include "engine/core/Component.h"

namespace game {

class PlayLazerRifleSound : public engine::Component {
 public:
  float lastPlayTime = 0;  ///< scene seconds of the last play

  void OnEnable() override;
  static void Reflect(engine::Reflector<PlayLazerRifleSound>& r);
};

}  // namespace game
