// Fades a looping sound in while a particle effect emits and out when it stops, one volume unit a
// second of game time; the source plays on its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

namespace game {

class SoundsWhenParticlesEmitting : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<engine::AudioSource> _audioSource;
  float _maxVolume = 1;

  void StartFadeIn();
  void StartFadeOut();
  void FadeInStep();
  void FadeOutStep();

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<SoundsWhenParticlesEmitting>& r);

 private:
  void Idle() {}
  bool Emitting() const;
  void (SoundsWhenParticlesEmitting::*_action)() = &SoundsWhenParticlesEmitting::Idle;
};

}  // namespace game
