// Mixing the world's playing audio sources into stereo samples, and an SDL audio device to play
// them. Clip samples come from a WAV file beside the clip's asset (sounds/<path>.wav) or, when it
// has none, a short tone made from the clip's name, so every sound is told apart by ear.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class World;

struct ClipSamples {
  std::vector<float> mono;  ///< at the mixer's rate, -1..1
  bool fromFile = false;
};

class AudioMixer {
 public:
  explicit AudioMixer(int sampleRate = 44100) : rate_(sampleRate) {}
  int sampleRate() const { return rate_; }

  /// Adds to `out` (`frames` interleaved stereo frames) what every active, unmuted source of
  /// `world` sounded over its last `sourceSeconds` of scaled time, stretched over the frames, at
  /// its volume and the master volume; positional sources fade with distance from the listener.
  void Mix(World& world, float sourceSeconds, std::vector<float>& out, size_t frames);
  /// The samples of `clip` (cached by its path or name).
  const ClipSamples& Samples(const AudioClip& clip);

 private:
  int rate_;
  std::map<std::string, ClipSamples> cache_;
};

/// The sound device. Plays what the mixer queues; a device that cannot open leaves the game silent.
class AudioOutput {
 public:
  /// Null with `error` when no audio device opens.
  static std::unique_ptr<AudioOutput> Open(int sampleRate, std::string& error);
  ~AudioOutput();
  /// Queues stereo float frames; drops them while more than `maxQueuedSeconds` is waiting.
  void Queue(const std::vector<float>& frames, float maxQueuedSeconds = 0.15f);
  /// Seconds of sound waiting to play.
  float queuedSeconds() const;
  /// The driver in use ("pulseaudio", "dummy", ...).
  std::string driver() const;

 private:
  AudioOutput() = default;
  uint32_t device_ = 0;
  int rate_ = 44100;
};

}  // namespace engine
