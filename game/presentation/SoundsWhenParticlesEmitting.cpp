// Loop volume following a particle effect's emission.
#include "game/presentation/SoundsWhenParticlesEmitting.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

// Runs a two-state fade through _action, a pointer to the step that Update calls each frame. Each
// step moves the volume first and then checks the emission, switching to the other step when it
// has changed. The volume itself carries over between the states, so a fade that is interrupted
// turns back from where it stands.
void SoundsWhenParticlesEmitting::Reflect(engine::Reflector<SoundsWhenParticlesEmitting>& r) {
  engine::StepNames<SoundsWhenParticlesEmitting>::Name("Idle", &SoundsWhenParticlesEmitting::Idle);
  engine::StepNames<SoundsWhenParticlesEmitting>::Name("FadeInStep", &SoundsWhenParticlesEmitting::FadeInStep);
  engine::StepNames<SoundsWhenParticlesEmitting>::Name("FadeOutStep", &SoundsWhenParticlesEmitting::FadeOutStep);
  r.Presentation("_action", &SoundsWhenParticlesEmitting::_action);
  r.Field("_particleSystem", &SoundsWhenParticlesEmitting::_particleSystem)
      .Field("_audioSource", &SoundsWhenParticlesEmitting::_audioSource)
      .Field("_maxVolume", &SoundsWhenParticlesEmitting::_maxVolume);
}

bool SoundsWhenParticlesEmitting::Emitting() const {
  const engine::ParticleSystem* particles = _particleSystem.Get();
  // A missing particle system counts as not emitting, so the sound fades out and stays silent.
  return particles && particles->emissionEnabled;
}

void SoundsWhenParticlesEmitting::Start() {
  if (engine::AudioSource* source = _audioSource.Get()) source->volume = 0;
  // Begins in the fade-out state at volume 0; if the effect already emits, the first Update only
  // switches state and the second starts raising the volume.
  StartFadeOut();
}

void SoundsWhenParticlesEmitting::Update() { (this->*_action)(); }

void SoundsWhenParticlesEmitting::StartFadeIn() { _action = &SoundsWhenParticlesEmitting::FadeInStep; }
void SoundsWhenParticlesEmitting::StartFadeOut() { _action = &SoundsWhenParticlesEmitting::FadeOutStep; }

void SoundsWhenParticlesEmitting::FadeOutStep() {
  engine::AudioSource* source = _audioSource.Get();
  // Clamped at 0: a volume of 0.01 with a 0.02 s frame ends at 0, not -0.01.
  if (source && source->volume > 0) source->volume = std::max(0.f, source->volume - engine::Time::deltaTime());
  if (Emitting()) StartFadeIn();
}

void SoundsWhenParticlesEmitting::FadeInStep() {
  engine::AudioSource* source = _audioSource.Get();
  // The step may pass `_maxVolume` by one frame; the source itself keeps to [0, 1].
  if (source && source->volume < _maxVolume) source->volume = std::min(1.f, source->volume + engine::Time::deltaTime());
  if (!Emitting()) StartFadeOut();
}

}  // namespace game
