// Audio source: playing, one-shots, time and the record.
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/media/MediaModule.h"

namespace engine {

// Keeps the playing state of one main clip and its one-shots. Play and PlayOneShot start a sound,
// record it and call Wake, which puts the source on the media module's walk; the walk calls
// Advance and drops the source once it is idle, so code that gives an idle source something to do
// must call Wake again. Play, PlayOneShot and Stop also set commanded_, which keeps Start from
// playing over a choice already made.
void AudioSource::OnEnable() {
  playedOnEnable_ = false;
  if (playOnAwake && !clip.empty()) {
    Play();
    playedOnEnable_ = true;
  }
}

void AudioSource::Start() {
  // A source added from code gets its clip after its enable callback; it plays at its start.
  if (playOnAwake && !playedOnEnable_ && !commanded_ && !clip.empty()) Play();
}

// Stop sets commanded_, but a disable is no command: the old value is put back so that a later
// Start can still play on awake.
void AudioSource::OnDisable() {
  playedOnEnable_ = false;
  const bool commanded = commanded_;
  Stop();
  commanded_ = commanded;
}

bool AudioSource::CanPlay(const char* call) {
  if (isActiveAndEnabled()) return true;
  Debug::LogOnce("audio:disabled:" + name(),
                 std::string("AudioSource.") + call + " on '" + name() + "': the source is disabled or inactive");
  return false;
}

void AudioSource::Record(const AudioClip& sound, float volumeScale, bool oneShot) {
  const Clock& c = world().clock();
  AudioRecordEntry e;
  e.frame = c.frameCount;
  e.time = c.time;
  e.clip = sound.name;
  e.source = name();
  e.position = transform().position();
  // Mute is left out of the product and noted in its own field: volume 0.5 at scale 0.5 records
  // 0.25, muted or not.
  e.volume = volume * volumeScale;
  e.pitch = pitch;
  e.oneShot = oneShot;
  e.muted = mute;
  world().Module<MediaModule>().record().Add(std::move(e));
}

void AudioSource::Play() {
  // Set before the checks, so even a Play that fails here holds back the one in Start.
  commanded_ = true;
  if (!CanPlay("Play")) return;
  std::shared_ptr<const AudioClip> sound = clip.Get();
  if (!sound) {
    Debug::LogOnce("audio:noclip:" + name() + ":" + clip.path(),
                   "AudioSource.Play on '" + name() + "': " +
                       (clip.empty() ? std::string("no clip") : "no sound at '" + clip.path() + "'"));
    return;
  }
  // Holds the clip itself, so giving `clip` another sound changes nothing until the next Play.
  playing_ = std::move(sound);
  time_ = 0;
  paused_ = false;
  Record(*playing_, 1, false);
  Wake();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& sound, float volumeScale) {
  commanded_ = true;
  if (!CanPlay("PlayOneShot")) return;
  if (!sound) {
    Debug::LogOnce("audio:oneshot:" + name(), "AudioSource.PlayOneShot on '" + name() + "': no clip");
    return;
  }
  // On a paused source the one-shot is recorded but waits at 0: Wake does nothing there until
  // UnPause.
  oneShots_.push_back({sound, 0});
  Record(*sound, volumeScale, true);
  Wake();
}

void AudioSource::Stop() {
  commanded_ = true;
  playing_.reset();
  time_ = 0;
  paused_ = false;
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
  // The walk drops paused sources, so time would stand still without joining again.
  Wake();
}

void AudioSource::Wake() {
  if (!Idle()) world().Module<MediaModule>().Wake(*this);
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
  const double len = playing_ ? playing_->length : clip ? clip->length : 0;
  time_ = std::clamp(double(seconds), 0.0, std::max(0.0, len));
}

void AudioSource::Advance(float dt) {
  if (paused_ || dt <= 0) return;
  const double step = double(dt) * std::max(pitch, 0.f);
  if (playing_) {
    time_ += step;
    const double len = playing_->length;
    if (time_ >= len) {
      if (loop && len > 0) {
        // Keeps the overshoot: with a length of 2, a time of 2.5 goes on from 0.5.
        time_ = std::fmod(time_, len);
      } else {
        playing_.reset();
        time_ = 0;
      }
    }
  }
  // One-shots follow the source's pitch but not its loop flag.
  for (auto& v : oneShots_) v.time += step;
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [](const Voice& v) { return v.time >= v.clip->length; }),
                  oneShots_.end());
}

void AudioSource::Reflect(Reflector<AudioSource>& r) {
  r.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
