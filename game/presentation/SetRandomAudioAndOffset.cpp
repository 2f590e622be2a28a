// Random clip and playback position.
#include "game/presentation/SetRandomAudioAndOffset.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace game {

void SetRandomAudioAndOffset::Reflect(engine::Reflector<SetRandomAudioAndOffset>& r) {
  r.Field("_audioClips", &SetRandomAudioAndOffset::_audioClips).Field("_audioSource", &SetRandomAudioAndOffset::_audioSource);
}

void SetRandomAudioAndOffset::Start() {
  engine::AudioSource* source = _audioSource.Get();
  if (!source || _audioClips.empty()) return;
  engine::RandomStream& random = world().presentationRandom();
  const engine::AssetRef<engine::AudioClip>& chosen = _audioClips[static_cast<size_t>(random.Index(static_cast<int>(_audioClips.size())))];
  const float draw = random.Value();
  const std::shared_ptr<const engine::AudioClip> clip = chosen.Get();
  if (!clip) {
    engine::Debug::LogOnce("randomaudio:" + chosen.path(), "SetRandomAudioAndOffset: no sound at '" + chosen.path() + "'");
    return;
  }
  source->clip = chosen;
  // A source that plays on its own plays the chosen clip, not the one it started with.
  if (source->isPlaying() || source->playOnAwake) source->Play();
  // The draw may be 1; a position at the very end would end a one-shot loop before it is heard.
  source->SetTime(std::min(draw * clip->length, std::nextafter(clip->length, 0.f)));
}

}  // namespace game
