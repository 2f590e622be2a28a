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
  /// A clip index, or -1 for a group with no clips.
  int DrawClip();
  /// The first source of the pool that is not playing; null when all play, or (unless
  /// `skipUnset`) when an unset entry comes first.
  engine::AudioSource* FindIdleSource(bool skipUnset) const;
  void Start(engine::AudioSource& source, int clip);
};

}  // namespace game
