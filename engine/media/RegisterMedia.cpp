// The component types of this folder, registered in a fixed order, and the sound asset kind.
#include "engine/EngineTypes.h"
#include "engine/core/Reflection.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

namespace engine {

void RegisterMediaTypes() {
  Resources::RegisterKind<AudioClip>("sounds", LoadAudioClip);
  auto& r = TypeRegistry::Instance();
  r.Register<ParticleSystem>("ParticleSystem");
  r.Register<AudioSource>("AudioSource");
  r.Register<AudioListener>("AudioListener");
}

}  // namespace engine
