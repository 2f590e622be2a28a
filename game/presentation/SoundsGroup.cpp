// Random clip on the first idle source of the group's pool.
#include "game/presentation/SoundsGroup.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/AudioSource.h"

namespace game {

void SoundsGroup::Reflect(engine::Reflector<SoundsGroup>& r) {
  r.Field("_soundClips", &SoundsGroup::_soundClips)
      .Field("_audioSource", &SoundsGroup::_audioSource)
      .Method("PlayRandomSound", static_cast<void (SoundsGroup::*)()>(&SoundsGroup::PlayRandomSound));
}

engine::AudioSource* SoundsGroup::FindIdleSource(bool skipUnset) const {
  for (const auto& ref : _audioSource) {
    engine::AudioSource* source = ref.Get();
    if (!source) {
      // A hole in the pool is an authoring slip; only the pitched callers were built to step over it.
      if (skipUnset) continue;
      return nullptr;
    }
    if (!source->isPlaying()) return source;
  }
  return nullptr;
}

int SoundsGroup::DrawClip() {
  // Drawn before the pool is looked at, so a full pool still uses up a draw.
  if (_soundClips.empty()) return -1;
  return world().presentationRandom().Index(static_cast<int>(_soundClips.size()));
}

void SoundsGroup::Start(engine::AudioSource& source, int clip) {
  source.clip = _soundClips[static_cast<size_t>(clip)];
  source.Play();
}

void SoundsGroup::PlayRandomSound() {
  const int clip = DrawClip();
  if (clip < 0) return;
  if (engine::AudioSource* source = FindIdleSource(false)) Start(*source, clip);
}

void SoundsGroup::PlayRandomSound(float pitch) {
  const int clip = DrawClip();
  if (clip < 0) return;
  engine::AudioSource* source = FindIdleSource(true);
  if (!source) return;
  // Pitch and place are set before the start so the sound is heard (and recorded) as asked.
  source->pitch = pitch;
  Start(*source, clip);
}

void SoundsGroup::PlayRandomSound(engine::Vector3 position) {
  const int clip = DrawClip();
  if (clip < 0) return;
  engine::AudioSource* source = FindIdleSource(false);
  if (!source) return;
  source->transform().SetPosition(position);
  Start(*source, clip);
}

}  // namespace game
