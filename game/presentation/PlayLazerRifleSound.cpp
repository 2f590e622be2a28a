// Laser-rifle sound on enable.
#include "game/presentation/PlayLazerRifleSound.h"

#include "engine/core/Time.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/SoundTriggerTimes.h"

namespace game {

void PlayLazerRifleSound::Reflect(engine::Reflector<PlayLazerRifleSound>& r) {
  r.Field("lastPlayTime", &PlayLazerRifleSound::lastPlayTime);
}

void PlayLazerRifleSound::OnEnable() {
  const float now = engine::Time::timeSinceLevelLoad();
  // lastPlayTime starts at 0 on a clock that counts from scene load, so a new object enabled
  // within the first 0.3 s stays silent.
  if (!(now > lastPlayTime + kEnableSoundCooldown)) return;
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlayLazerRifleSound();
  // Stamped even when no bank was found.
  lastPlayTime = now;
}

}  // namespace game
