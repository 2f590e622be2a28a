// Clip player base: module registration and event delivery.
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/AnimationModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Disabling does not undo this: the module skips the player, and drops its handle once the player
// is gone.
void ClipPlayer::Awake() { world().Module<AnimationModule>().Add(*this); }

bool ClipPlayer::CanAdvance() const {
  return isActiveAndEnabled() && !destroyRequested() && !gameObject().destroyRequested();
}

bool ClipPlayer::Deliver(const ClipPlayhead& head, const std::vector<const ClipEvent*>& events) {
  if (events.empty()) return true;
  // The receivers may replace or drop the clip set; the events point into it.
  const std::shared_ptr<const ClipSet> keep = head.set();
  // Copied, because a receiver may restart the head with another clip while the loop still needs
  // the name.
  const std::string clipName = head.clip() ? head.clip()->name : std::string();
  const Ref<ClipPlayer> self(this);
  const uint64_t generation = generation_;
  for (const ClipEvent* e : events) {
    // The handle is tested first, since the other two checks read members of a player the last
    // receiver may have destroyed.
    if (!self || !CanAdvance() || generation_ != generation) return false;
    if (gameObject().SendMessage(e->methodId, e->argument) == 0) {
      const std::string file = keep ? keep->file.empty() ? keep->path : keep->file : std::string();
      Debug::LogOnce("clipevent:" + file + ":" + clipName + ":" + e->method,
                     "Clip event: " + file + " clip '" + clipName + "': no component on '" + name() +
                         "' offers '" + e->method + "'");
    }
  }
  // Checked again because the last receiver may also have ended or restarted the player.
  return self && CanAdvance() && generation_ == generation;
}

}  // namespace engine
