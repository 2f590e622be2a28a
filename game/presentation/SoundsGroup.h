// A set of clips played one at a time, chosen at random, on the first idle source of a small pool,
// so like sounds overlap up to the pool's size and further requests are dropped.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace game {

class SoundsGroup : public engine::Component {
 public:
  std::vector<engine::AssetRef<engine::AudioClip>> _soundClips;
  std::vector<engine::Ref<engine::AudioSource>> _audioSource;  ///< the pool, in order of preference

  /// Plays a random clip on the first idle source, with the source's own pitch and position.
  void PlayRandomSound();
  /// The same, setting the playing source's pitch.
  void PlayRandomSound(float pitch);
  /// The same, moving the playing source's object to `position`.
  void PlayRandomSound(engine::Vector3 position);

  static void Reflect(engine::Reflector<SoundsGroup>& r);

 private:
  /// The drawn clip started on the first idle source, or null when none is idle or nothing to play.
  engine::AudioSource* PlayOnIdleSource();
};

}  // namespace game
