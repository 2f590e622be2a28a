// Music fader.
#include "game/presentation/GameMusic.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/battle/GameModel.h"

namespace game {

namespace {
// Moves the audio source's volume a little each frame towards targetVolume. The event handlers
// only change that target, so a new event in mid-fade turns the glide round from the current
// volume without a jump.
constexpr float kLowVolume = 0.1f;
constexpr float kNormalVolume = 0.4f;
}  // namespace

void GameMusic::Reflect(engine::Reflector<GameMusic>& r) {
  r.Field("_audio", &GameMusic::_audio)
      .Field("targetVolume", &GameMusic::targetVolume)
      .Field("fadeRate", &GameMusic::fadeRate)
      .Method("LowerMusicVolume", &GameMusic::LowerMusicVolume)
      .Method("RaiseMusicVolume", &GameMusic::RaiseMusicVolume);
}

void GameMusic::LowerMusicVolume() { targetVolume = kLowVolume; }
void GameMusic::RaiseMusicVolume() { targetVolume = kNormalVolume; }

void GameMusic::OnEnable() {
  GameModel::AddBattleWonListener(engine::EventHandler::Of(this, &GameMusic::LowerMusicVolume));
  GameModel::onBattleSceneStarted.Add(engine::EventHandler::Of(this, &GameMusic::RaiseMusicVolume));
}

// Builds the handlers again from the same object and methods as OnEnable; keep the two lists in
// step, or a disabled fader stays subscribed.
void GameMusic::OnDisable() {
  GameModel::RemoveBattleWonListener(engine::EventHandler::Of(this, &GameMusic::LowerMusicVolume));
  GameModel::onBattleSceneStarted.Remove(engine::EventHandler::Of(this, &GameMusic::RaiseMusicVolume));
}

void GameMusic::Update() {
  engine::AudioSource* audio = _audio.Get();
  if (!audio) return;
  const float step = fadeRate * engine::Time::deltaTime();
  const float gap = targetVolume - audio->volume;
  // The clamp stops the last step at the target: from 0.105 towards 0.1 with a step of 0.01, it
  // lands on 0.1, not 0.095. A full fade from 0.4 to 0.1 at rate 0.5 takes 0.6 s.
  audio->volume = gap > 0 ? std::min(targetVolume, audio->volume + step) : std::max(targetVolume, audio->volume - step);
}

}  // namespace game
