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

  /// A source or system with time to pass on it joins the walk (asking again is free); each
  /// leaves by itself once a step would change nothing on it, so idle effects cost nothing.
  /// The walk keeps the order they joined in.
  void Wake(AudioSource& source);
  void Wake(ParticleSystem& system);
  void Advance(float dt) override;
  World& world() const { return world_; }

 private:
  template <class T>
  static void Join(std::vector<Ref<T>>& list, T& t);
  template <class T>
  static void AdvanceAll(std::vector<Ref<T>>& list, float dt);

  World& world_;
  AudioRecord record_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
