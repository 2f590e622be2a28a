// Media module: the per-frame walk over particle systems and audio sources.
#include "engine/media/MediaModule.h"

#include <algorithm>

#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

namespace engine {

template <class T>
void MediaModule::Join(std::vector<Ref<T>>& list, T& t) {
  if (t.listed_) return;
  t.listed_ = true;
  list.emplace_back(&t);
}

void MediaModule::Wake(AudioSource& source) { Join(sources_, source); }
void MediaModule::Wake(ParticleSystem& system) { Join(systems_, system); }

template <class T>
void MediaModule::AdvanceAll(std::vector<Ref<T>>& list, float dt) {
  // By index and through handles: nothing here calls game code today, but a list that grows
  // while it is walked must never be walked by iterator.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    T* t = list[i].Get();
    if (!t) continue;
    if (t->isActiveAndEnabled()) t->Advance(dt);
    if (t->Idle()) {
      t->listed_ = false;
      list[i] = {};
    }
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

void MediaModule::Advance(float dt) {
  AdvanceAll(systems_, dt);
  AdvanceAll(sources_, paused ? 0.f : dt);
}

}  // namespace engine
