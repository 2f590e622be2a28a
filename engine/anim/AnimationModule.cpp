// Animation module: the per-frame walk over the players.
#include "engine/anim/AnimationModule.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"

namespace engine {

void AnimationModule::Add(ClipPlayer& player) { players_.emplace_back(&player); }

void AnimationModule::Advance(float dt) {
  // By index and through handles: an event may create players (appended, first moved next
  // frame) or destroy any of them.
  const size_t n = players_.size();
  for (size_t i = 0; i < n; ++i) {
    ClipPlayer* p = players_[i].Get();
    if (p && p->CanAdvance()) p->AdvanceClips(dt);
  }
  players_.erase(std::remove_if(players_.begin(), players_.end(), [](const Ref<ClipPlayer>& r) { return !r; }),
                 players_.end());
}

}  // namespace engine
