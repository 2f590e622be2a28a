// Attack group sound on enable.
#include "game/presentation/PlayPlayAttackSoundGroup.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/SoundTriggerTimes.h"

namespace game {

void PlayPlayAttackSoundGroup::Reflect(engine::Reflector<PlayPlayAttackSoundGroup>& r) {
  r.Field("_soundsGroup", &PlayPlayAttackSoundGroup::_soundsGroup)
      .Field("_pitchMin", &PlayPlayAttackSoundGroup::_pitchMin)
      .Field("_pitchAddRandomMultiplier", &PlayPlayAttackSoundGroup::_pitchAddRandomMultiplier)
      .Field("lastPlayTime", &PlayPlayAttackSoundGroup::lastPlayTime);
}

void PlayPlayAttackSoundGroup::OnEnable() {
  const float now = engine::Time::timeSinceLevelLoad();
  if (!(now > lastPlayTime + kAttackGroupSoundCooldown)) return;
  // With the default settings the pitch is 0.8 + r * 0.12, so a draw of 0.5 gives 0.86. The draw
  // is taken even when there is no bank to play it.
  const float r = world().presentationRandom().Value();
  if (GameSounds* sounds = GameSounds::Instance.Get())
    sounds->PlayAttackSound(_soundsGroup, _pitchMin + r * _pitchAddRandomMultiplier * 0.3f);
  // The bank may drop the request through its own throttle or for group -1; the stamp moves all
  // the same, so the next try still waits out the cooldown.
  lastPlayTime = now;
}

}  // namespace game
