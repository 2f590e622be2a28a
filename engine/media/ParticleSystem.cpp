// Particle system state: play, stop, pause, clear and the passing of its duration.
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/MediaModule.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // Handles, and inactive children too: a child switched on later starts in the state asked.
  std::vector<Ref<ParticleSystem>> tree;
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) tree.emplace_back(p);
  for (const auto& r : tree)
    if (ParticleSystem* p = r.Get()) f(*p);
}

void ParticleSystem::OnEnable() {
  // The first enable waits for the start: a system added from code gets its fields after it.
  if (playOnAwake && started()) PlaySelf();
}

void ParticleSystem::Start() {
  if (playOnAwake && !commanded_) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(ParticleStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Wake() {
  if (!Idle()) world().Module<MediaModule>().Wake(*this);
}

void ParticleSystem::PlaySelf() {
  if (paused_) {
    paused_ = false;
    playing_ = true;
  } else if (!playing_) {
    playing_ = true;
    time_ = 0;
    delayLeft_ = std::max(0.f, startDelay);
    emitted_ = 0;
  }
  Wake();
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
  if (playing_ && isEmitting()) lifeLeft_ = startLifetime;
  playing_ = false;
  paused_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) lifeLeft_ = 0;
  Wake();  // a paused system left the walk; its last particles live on
}

void ParticleSystem::Play(bool withChildren) {
  commanded_ = true;
  ForTree(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  commanded_ = true;
  ForTree(withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  commanded_ = true;
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.playing_) {
      p.playing_ = false;
      p.paused_ = true;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.lifeLeft_ = 0; });
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  emitted_ += count;
  lifeLeft_ = std::max(lifeLeft_, double(startLifetime));
  Wake();
}

void ParticleSystem::Advance(float dt) {
  if (paused_ || dt <= 0) return;
  double left = dt;
  if (playing_) {
    const double used = std::min(left, delayLeft_);
    delayLeft_ -= used;
    left -= used;
    time_ += left;
    if (duration <= 0 || time_ >= duration) {
      if (loop && duration > 0) {
        time_ = std::fmod(time_, double(duration));
      } else {
        // Ends as a Stop would: its last particles live on for their lifetime.
        time_ = std::max(0.f, duration);
        StopSelf(ParticleStopBehavior::StopEmitting);
        return;
      }
    }
    if (isEmitting()) {
      lifeLeft_ = startLifetime;
      return;
    }
  }
  lifeLeft_ = std::max(0.0, lifeLeft_ - dt);
}

void ParticleSystem::Reflect(Reflector<ParticleSystem>& r) {
  r.Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Method("Play", &ParticleSystem::PlayAll)
      .Method("Stop", &ParticleSystem::StopAll)
      .Method("Clear", &ParticleSystem::ClearAll)
      .Method("Emit", &ParticleSystem::Emit)
      .Method("SetEmissionEnabled", &ParticleSystem::SetEmissionEnabled);
}

}  // namespace engine
