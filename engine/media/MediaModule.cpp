// Media module: the per-frame walk over particle systems and audio sources.
#include "engine/media/MediaModule.h"

#include <algorithm>

#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

namespace engine {

void MediaModule::Add(AudioSource& source) { sources_.emplace_back(&source); }
void MediaModule::Add(ParticleSystem& system) { systems_.emplace_back(&system); }

namespace {
template <class T>
void AdvanceAll(std::vector<Ref<T>>& list, float dt) {
  // By index and through handles: nothing here calls game code today, but a list that grows
  // while it is walked must never be walked by iterator.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    T* t = list[i].Get();
    if (t && t->isActiveAndEnabled()) t->Advance(dt);
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}
}  // namespace

void MediaModule::Advance(float dt) {
  AdvanceAll(systems_, dt);
  AdvanceAll(sources_, paused ? 0.f : dt);
}

}  // namespace engine
