// Shot sound on enable.
#include "game/presentation/PlayRifleSound.h"

#include "engine/core/Time.h"
#include "game/battle/GameModel.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/SoundTriggerTimes.h"

namespace game {

void PlayRifleSound::Reflect(engine::Reflector<PlayRifleSound>& r) {
  r.Field("_weaponType", &PlayRifleSound::_weaponType).Field("lastPlayTime", &PlayRifleSound::lastPlayTime);
}

void PlayRifleSound::OnEnable() {
  const float now = engine::Time::timeSinceLevelLoad();
  if (!(now > lastPlayTime + kEnableSoundCooldown)) return;
  if (GameSounds* sounds = GameSounds::Instance.Get(); sounds && GameModel::battleStarted)
    sounds->PlayRifleSound(_weaponType);
  // A silent attempt before the battle still restarts the cooldown.
  lastPlayTime = now;
}

}  // namespace game
