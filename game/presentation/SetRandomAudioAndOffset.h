// Puts a random clip on a looping source and starts it at a random point, so copies of one template
// do not sound in step.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

namespace game {

class SetRandomAudioAndOffset : public engine::Component {
 public:
  std::vector<engine::AssetRef<engine::AudioClip>> _audioClips;
  engine::Ref<engine::AudioSource> _audioSource;

  void Start() override;
  static void Reflect(engine::Reflector<SetRandomAudioAndOffset>& r);
};

}  // namespace game
