// Attack group sound at random intervals.
#include "game/presentation/PlaySoundsAtInterval.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/presentation/GameSounds.h"

namespace game {

void PlaySoundsAtInterval::Reflect(engine::Reflector<PlaySoundsAtInterval>& r) {
  r.Field("_soundsGroup", &PlaySoundsAtInterval::_soundsGroup)
      .Field("_timerMin", &PlaySoundsAtInterval::_timerMin)
      .Field("_timerMax", &PlaySoundsAtInterval::_timerMax)
      .Field("intervalTimer", &PlaySoundsAtInterval::intervalTimer)
      .Field("nextInterval", &PlaySoundsAtInterval::nextInterval);
}

// This first wait ignores _timerMin and _timerMax, which apply from the second one on.
void PlaySoundsAtInterval::Start() { nextInterval = static_cast<float>(world().presentationRandom().Range(1, 3)); }

void PlaySoundsAtInterval::Update() {
  intervalTimer += engine::Time::deltaTime();
  if (!(intervalTimer > nextInterval)) return;
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlayAttackSound(_soundsGroup, 1);
  // The timer restarts and a new wait is drawn even if the bank was absent or dropped the request,
  // so a missed sound is skipped, not retried next frame. Any overshoot past nextInterval is
  // discarded.
  intervalTimer = 0;
  nextInterval = world().presentationRandom().Range(_timerMin, _timerMax);
}

}  // namespace game
