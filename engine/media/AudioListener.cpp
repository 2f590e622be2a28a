// Audio listener: the master volume and pause live in the world's media module.
#include "engine/media/AudioListener.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/media/MediaModule.h"

namespace engine {

float AudioListener::volume() { return World::Current().Module<MediaModule>().masterVolume; }
void AudioListener::SetVolume(float value) {
  World::Current().Module<MediaModule>().masterVolume = std::clamp(value, 0.f, 1.f);
}
bool AudioListener::pause() { return World::Current().Module<MediaModule>().paused; }
void AudioListener::SetPause(bool value) { World::Current().Module<MediaModule>().paused = value; }

}  // namespace engine
