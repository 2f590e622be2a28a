// The base of the clip player (Animation) and the Animator: registration with the animation
// module and delivery of clip events, by method id, to the components of the player's object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Component.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  void Awake() override;
  /// Step 6: moves by `dt` scaled seconds; called only while active, enabled and not destroyed.
  virtual void AdvanceClips(float dt) = 0;
  /// Active, enabled and not on its way out: the state in which a player moves and fires.
  bool CanAdvance() const;

 protected:
  /// Marks a restart, stop or seek: events still queued from the old position are dropped.
  void Touch() { ++generation_; }
  /// Sends `events` in order. Stops once a receiver destroys, disables or restarts this player;
  /// returns false then, and `this` may be gone.
  bool Deliver(const ClipPlayhead& head, const std::vector<const ClipEvent*>& events);

 private:
  uint64_t generation_ = 0;
};

}  // namespace engine
