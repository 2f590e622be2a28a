// A sound emitter on a scene object: one clip that plays (and may loop) plus any number of
// one-shots. Each start is written to the world's audio record.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"

namespace engine {

class AudioSource : public Component {
 public:
  AssetRef<AudioClip> clip;  ///< what Play plays
  float volume = 1;          ///< 0..1
  float pitch = 1;           ///< playback rate, scales time; 0 or less holds the sound
  bool loop = false;
  bool playOnAwake = true;   ///< plays `clip` on enable (or at start when the clip came later)
  bool mute = false;         ///< plays silently: time runs, nothing is heard
  float spatialBlend = 0;    ///< 0 flat (2D) to 1 positional (3D)

  /// Starts `clip` from 0. Logs once and does nothing without a clip or while disabled.
  void Play();
  /// Plays `sound` once over whatever plays, at volume × `volumeScale`; Stop ends it too.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& sound, float volumeScale = 1);
  void PlayOneShot(const AssetRef<AudioClip>& sound, float volumeScale = 1) { PlayOneShot(sound.Get(), volumeScale); }
  void Stop();
  void Pause();
  void UnPause();

  /// The clip or a one-shot is sounding (not while paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  /// Seconds into `clip`, in [0, length).
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  /// Step 6: `dt` scaled seconds (0 while the listener is paused).
  void Advance(float dt);
  /// Nothing for a step to change: paused, or neither a clip nor a one-shot sounding.
  bool Idle() const { return paused_ || (!playing_ && oneShots_.empty()); }

  static void Reflect(Reflector<AudioSource>& r);

  /// A sound in progress: its clip and seconds into it.
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double time = 0;
  };
  /// What an audio output plays: the clip Play started (null when stopped; its time is time())
  /// and the one-shots still sounding.
  const std::shared_ptr<const AudioClip>& playingClip() const { return playing_; }
  const std::vector<Voice>& oneShots() const { return oneShots_; }

 private:
  friend class MediaModule;
  bool CanPlay(const char* call);
  void Wake();
  void Record(const AudioClip& sound, float volumeScale, bool oneShot);

  std::shared_ptr<const AudioClip> playing_;  // the clip Play started; null when stopped
  double time_ = 0;
  bool paused_ = false;
  bool playedOnEnable_ = false;
  bool commanded_ = false;  // played or stopped by hand: the start leaves it alone
  std::vector<Voice> oneShots_;
  bool listed_ = false;  // in the media module's walk
};

}  // namespace engine
