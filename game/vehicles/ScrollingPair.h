// The two optional tread scrolling components of the vehicles that have one per side.
#pragma once

#include "game/presentation/ScrollingUVs.h"

namespace game {

/// Enables or disables each of two optional scrolling components.
inline void SetScrolling(const engine::Ref<ScrollingUVs>& a, const engine::Ref<ScrollingUVs>& b, bool on) {
  if (ScrollingUVs* uvs = a.Get()) uvs->SetEnabled(on);
  if (ScrollingUVs* uvs = b.Get()) uvs->SetEnabled(on);
}

}  // namespace game
