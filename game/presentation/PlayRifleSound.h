// Plays a shot sound of the sound bank each time its object is enabled, once the battle has started,
// at most once every 0.3 s of scene time.
#pragma once

#include "engine/core/Component.h"
#include "game/presentation/WeaponSoundType.h"

namespace game {

class PlayRifleSound : public engine::Component {
 public:
  WeaponSoundType _weaponType = WeaponSoundType::PistolA;
  float lastPlayTime = 0;  ///< scene seconds of the last attempt, played or not

  void OnEnable() override;
  static void Reflect(engine::Reflector<PlayRifleSound>& r);
};

}  // namespace game
