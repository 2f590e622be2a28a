// Clip player: clip states, playing and stepping.
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Brings states_ in line with the set that `clips` yields now, which is why both members are
// mutable. A changed set replaces all states: playing flags, times and rates given through
// SetSpeed are lost, and pointers from Find go stale. With no set there are no states.
const std::shared_ptr<const ClipSet>& Animation::Set() const {
  std::shared_ptr<const ClipSet> now = clips.Get();
  if (now != set_) {
    set_ = std::move(now);
    states_.assign(set_ ? set_->clips.size() : 0, ClipState{});
    for (size_t i = 0; i < states_.size(); ++i) {
      states_[i].speed = set_->clips[i].speed;
      states_[i].head.Start(set_, &set_->clips[i]);
    }
  }
  return set_;
}

// Clips and states share an index, so the match in the set picks the state; of duplicate names the
// first wins. The pointer holds only until the set changes.
Animation::ClipState* Animation::Find(const std::string& name, bool logUnknown) {
  const auto& set = Set();
  if (set)
    for (size_t i = 0; i < set->clips.size(); ++i)
      if (set->clips[i].name == name) return &states_[i];
  if (logUnknown) {
    const std::string where = set ? set->file.empty() ? set->path : set->file
                                  : clips.empty() ? std::string("no clip set") : "missing clip set '" + clips.path() + "'";
    Debug::LogOnce("animation:" + clips.path() + ":" + name,
                   "Animation on '" + this->name() + "': no clip '" + name + "' in " + where);
  }
  return nullptr;
}

const Animation::ClipState* Animation::Find(const std::string& name) const {
  const auto& set = Set();
  if (set)
    for (size_t i = 0; i < set->clips.size(); ++i)
      if (set->clips[i].name == name) return &states_[i];
  return nullptr;
}

bool Animation::Play() {
  if (clip.empty()) {
    Debug::LogOnce("animation:nodefault:" + clips.path(), "Animation on '" + name() + "': no default clip to play");
    return false;
  }
  return Play(clip);
}

// The other playing clips are rewound without their remaining events firing. An unknown name
// returns before anything is touched, so what was playing goes on.
bool Animation::Play(const std::string& clipName) {
  ClipState* s = Find(clipName, true);
  if (!s) return false;
  for (auto& other : states_)
    if (&other != s && other.playing) {
      other.playing = false;
      other.head.Seek(0);
    }
  // Start and not Seek(0): Seek marks events at the new time as not due, so an event at 0 would be
  // skipped on the next step.
  s->head.Start(set_, s->head.clip());
  s->playing = true;
  current_ = clipName;
  // When a clip event's receiver made this call, the new generation makes Deliver drop the events
  // left from the old position.
  Touch();
  return true;
}

bool Animation::CrossFade(const std::string& clipName, float) { return Play(clipName); }

// Set() comes first so that the states stopped are those of the current set. current_ keeps its
// name.
void Animation::Stop() {
  Set();
  for (auto& s : states_) {
    s.playing = false;
    s.head.Seek(0);
  }
  Touch();
}

void Animation::Stop(const std::string& clipName) {
  if (ClipState* s = Find(clipName, false)) {
    s->playing = false;
    s->head.Seek(0);
    Touch();
  }
}

bool Animation::IsPlaying(const std::string& clipName) const {
  const ClipState* s = Find(clipName);
  return s && s->playing;
}

bool Animation::isPlaying() const {
  Set();
  for (const auto& s : states_)
    if (s.playing) return true;
  return false;
}

bool Animation::HasClip(const std::string& clipName) const { return Find(clipName) != nullptr; }

float Animation::GetTime(const std::string& clipName) const {
  const ClipState* s = Find(clipName);
  return s ? static_cast<float>(s->head.time()) : 0.f;
}

// Neither starts nor stops the clip. A Once clip clamps the time: with a length of 2, asking for 5
// gives 2.
bool Animation::SetTime(const std::string& clipName, float seconds) {
  ClipState* s = Find(clipName, true);
  if (!s) return false;
  s->head.Seek(seconds);
  Touch();
  return true;
}

float Animation::GetSpeed(const std::string& clipName) const {
  const ClipState* s = Find(clipName);
  return s ? s->speed : 0.f;
}

// Needs no Touch, as the position stays: events already queued still fire, and the new rate counts
// from the next step.
bool Animation::SetSpeed(const std::string& clipName, float speed) {
  ClipState* s = Find(clipName, true);
  if (!s) return false;
  s->speed = speed;
  return true;
}

float Animation::GetLength(const std::string& clipName) const {
  const ClipState* s = Find(clipName);
  return s ? s->head.clip()->length : 0.f;
}

// The isPlaying test keeps a clip that code has already started from being replaced by the default
// one.
void Animation::Start() {
  // Start rather than awake: a player added from code gets its fields after its awake.
  if (playAutomatically && !clip.empty() && !isPlaying()) Play();
}

void Animation::AdvanceClips(float dt) {
  if (dt == 0 || !Set()) return;
  for (size_t i = 0; i < states_.size(); ++i) {
    ClipState& s = states_[i];
    if (!s.playing) continue;
    passed_.clear();
    // At speed 1.5 a dt of 0.02 moves the clip by 0.03 seconds.
    s.head.Advance(double(dt) * s.speed, passed_);
    // A Once clip stops and rewinds as it ends; its last events still fire.
    const bool ended = s.head.finished();
    if (ended) {
      // Rewinding comes before delivery, so a receiver that plays this clip again is not undone
      // afterwards. There is no Touch here, since that belongs to outside changes.
      s.playing = false;
      s.head.Seek(0);
    }
    // The events move to a local because a receiver may destroy this player, and passed_ with it.
    const std::vector<const ClipEvent*> events = std::move(passed_);
    passed_.clear();
    // On false the player may be gone, so no member may be read. `s` is not used after this call
    // either, as a receiver can cause states_ to be rebuilt.
    if (!Deliver(s.head, events)) return;
  }
}

void Animation::Reflect(Reflector<Animation>& r) {
  r.Field("clips", &Animation::clips)
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Method("Play", &Animation::PlayByName)
      .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

}  // namespace engine
