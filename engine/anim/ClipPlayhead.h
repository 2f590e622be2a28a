// The play position in one clip and the events it passes: the shared core of the clip player and
// the animator. Time is unwrapped (it grows past the length for looping clips), so every pass of
// an event time is a distinct moment and fires exactly once.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ClipSet.h"

namespace engine {

class ClipPlayhead {
 public:
  /// Starts `clip` (owned by `set`) at `startTime` seconds; events at exactly that time are due.
  void Start(std::shared_ptr<const ClipSet> set, const AnimationClip* clip, double startTime = 0);
  /// Moves to `time` seconds without passing events; events at exactly that time are not due.
  void Seek(double time);
  /// Forgets the clip.
  void Reset() { *this = ClipPlayhead(); }

  /// Moves by `delta` seconds (negative plays backward) and appends the events passed, in the
  /// order they were passed. A Once clip stops at its end (or at 0 going backward).
  void Advance(double delta, std::vector<const ClipEvent*>& passed);

  const AnimationClip* clip() const { return clip_; }
  const std::shared_ptr<const ClipSet>& set() const { return set_; }
  double time() const { return time_; }            ///< seconds played, unwrapped
  double position() const;                          ///< seconds into the clip, in [0, length]
  double normalizedTime() const;                    ///< time / length; grows past 1 when looping
  bool finished() const { return finished_; }       ///< a Once clip reached its end

 private:
  std::shared_ptr<const ClipSet> set_;
  const AnimationClip* clip_ = nullptr;
  double time_ = 0;
  bool due_ = false;  // events at exactly time_ have not fired yet
  bool finished_ = false;
};

}  // namespace engine
