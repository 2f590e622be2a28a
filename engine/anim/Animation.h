// The clip player: plays one clip of a clip set at a time, with per-clip time and speed, and
// delivers the clip's events to the components of its object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipSet.h"

namespace engine {

class Animation : public ClipPlayer {
 public:
  AssetRef<ClipSet> clips;        ///< the clips this player can play
  std::string clip;               ///< default clip: played by Play() and automatically at start
  bool playAutomatically = true;

  /// Restarts the default clip from 0.
  bool Play();
  /// Restarts `name` from 0 and makes it current, stopping the others. Unknown: logs once, false.
  bool Play(const std::string& name);
  /// As Play: nothing is blended in a headless run.
  bool CrossFade(const std::string& name, float fadeLength = 0.3f);
  /// Stops every clip and rewinds it to 0.
  void Stop();
  void Stop(const std::string& name);

  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;
  /// The clip played last (it may have stopped since); empty before the first Play.
  const std::string& currentClip() const { return current_; }
  bool HasClip(const std::string& name) const;

  /// Seconds into clip `name`, unwrapped (grows past its length while it loops); 0 when unknown.
  float GetTime(const std::string& name) const;
  /// Moves clip `name` to `seconds` without firing the events in between.
  bool SetTime(const std::string& name, float seconds);
  /// Playback rate of clip `name` (negative plays backward); starts at the clip's authored speed.
  float GetSpeed(const std::string& name) const;
  bool SetSpeed(const std::string& name, float speed);
  /// Seconds; 0 when unknown.
  float GetLength(const std::string& name) const;

  void Start() override;
  void AdvanceClips(float dt) override;

  static void Reflect(Reflector<Animation>& r);

 private:
  struct ClipState {
    ClipPlayhead head;
    float speed = 1;
    bool playing = false;
  };
  // The states of the current clip set, one per clip; rebuilt when `clips` names another set.
  const std::shared_ptr<const ClipSet>& Set() const;
  ClipState* Find(const std::string& name, bool logUnknown);
  const ClipState* Find(const std::string& name) const;
  bool PlayByName(std::string name) { return name.empty() ? Play() : Play(name); }

  mutable std::shared_ptr<const ClipSet> set_;
  mutable std::vector<ClipState> states_;
  std::string current_;
  std::vector<const ClipEvent*> passed_;
};

}  // namespace engine
