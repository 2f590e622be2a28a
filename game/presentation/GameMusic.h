// The music fader: glides the music volume towards a target that the battle events set, low after
// a victory and normal again when the next army battle scene has started.
#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"

namespace game {

class GameMusic : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> _audio;
  float targetVolume = 0.4f;
  float fadeRate = 0.5f;  ///< volume units per second of game time

  void LowerMusicVolume();
  void RaiseMusicVolume();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  static void Reflect(engine::Reflector<GameMusic>& r);
};

}  // namespace game
