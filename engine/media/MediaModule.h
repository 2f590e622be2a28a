// The effects and audio service: advances particle systems and audio sources in step 6 of the
// frame, holds the master volume and the record of what was played.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/media/AudioRecord.h"

namespace engine {

class AudioSource;
class ParticleSystem;

class MediaModule : public WorldModule {
 public:
  static constexpr ModuleSlot kSlot = ModuleSlot::Media;
  explicit MediaModule(World& world) : world_(world) {}

  AudioRecord& record() { return record_; }
  float masterVolume = 1;  ///< 0..1, what AudioListener::volume reads and writes
  bool paused = false;     ///< holds every audio source (AudioListener::pause)

  /// Sources and systems register themselves once, at awake; advanced in that order.
  void Add(AudioSource& source);
  void Add(ParticleSystem& system);
  void Advance(float dt) override;
  World& world() const { return world_; }

 private:
  World& world_;
  AudioRecord record_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
