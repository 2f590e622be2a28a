// Animator: parameters, transitions and state stepping.
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The last setter decides a parameter's type: after SetFloat on the same name, GetInteger gives 0
// until SetInteger is called again.
void Animator::SetBool(const std::string& n, bool value) {
  Parameter& p = parameters_[n];
  p.type = AnimatorParameterType::Bool;
  p.flag = value;
}

// Looks at the flag and not the type, so a trigger that is set also reads as true.
bool Animator::GetBool(const std::string& n) const {
  const Parameter* p = FindParameter(n);
  return p && p->flag;
}

void Animator::SetInteger(const std::string& n, int value) {
  Parameter& p = parameters_[n];
  p.type = AnimatorParameterType::Int;
  p.integer = value;
}

// Reads without conversion: a float parameter holding 2 gives 0 here, while Number would give 2.
int Animator::GetInteger(const std::string& n) const {
  const Parameter* p = FindParameter(n);
  return p && p->type == AnimatorParameterType::Int ? p->integer : 0;
}

void Animator::SetFloat(const std::string& n, float value) {
  Parameter& p = parameters_[n];
  p.type = AnimatorParameterType::Float;
  p.number = value;
}

float Animator::GetFloat(const std::string& n) const {
  const Parameter* p = FindParameter(n);
  return p && p->type == AnimatorParameterType::Float ? p->number : 0.f;
}

void Animator::SetTrigger(const std::string& n) {
  Parameter& p = parameters_[n];
  p.type = AnimatorParameterType::Trigger;
  p.flag = true;
}

void Animator::ResetTrigger(const std::string& n) {
  Parameter& p = parameters_[n];
  p.type = AnimatorParameterType::Trigger;
  p.flag = false;
}

bool Animator::HasParameter(const std::string& n) const { return FindParameter(n) != nullptr; }

const Animator::Parameter* Animator::FindParameter(const std::string& n) const {
  auto it = parameters_.find(n);
  return it == parameters_.end() ? nullptr : &it->second;
}

// The value that number conditions compare. Flags count as 1 or 0 and a missing parameter as 0, so
// "less than 1" holds for a name never set.
double Animator::Number(const std::string& n) const {
  const Parameter* p = FindParameter(n);
  if (!p) return 0;
  switch (p->type) {
    case AnimatorParameterType::Int: return p->integer;
    case AnimatorParameterType::Float: return p->number;
    default: return p->flag ? 1 : 0;
  }
}

// The log key holds just the layer number, so the first animator to use a wrong layer is the one
// named.
bool Animator::LayerOk(int layer, const char* call) const {
  if (layer == 0 || layer == -1) return true;
  Debug::LogOnce("animator:layer:" + std::to_string(layer),
                 std::string("Animator.") + call + " on '" + name() + "': only layer 0 exists, not " +
                     std::to_string(layer));
  return false;
}

// Compares sets by pointer. A new set enters its entry state and keeps the parameters; with no set
// loaded it returns false and leaves the old playhead as it was.
bool Animator::EnsureState() {
  std::shared_ptr<const ClipSet> set = controller.Get();
  if (!set) return false;
  if (head_.set() == set && head_.clip()) return true;
  const AnimationClip* entry = set->Entry();
  if (!entry) return false;
  head_.Start(set, entry);
  Touch();
  return true;
}

// Passes the head's own set back in, so the head goes on owning the memory that `state` lies in.
// Events at exactly startTime are due on the next step, and Touch drops those queued from the
// state left.
void Animator::Enter(const AnimationClip& state, double startTime) {
  head_.Start(head_.set(), &state, startTime);
  Touch();
}

// EnsureState runs first because the name is looked up in the head's set; an unknown name
// therefore still leaves the entry state entered.
bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (!LayerOk(layer, "Play")) return false;
  const bool ready = EnsureState();
  const AnimationClip* c = ready ? head_.set()->Find(state) : nullptr;
  if (!c) {
    Debug::LogOnce("animator:" + controller.path() + ":" + state,
                   "Animator on '" + name() + "': no state '" + state + "' in " +
                       (controller.empty() ? std::string("no controller") : "'" + controller.path() + "'"));
    return false;
  }
  // For a clip 2 seconds long, a normalizedTime of 0.5 starts at 1 second.
  Enter(*c, double(normalizedTime) * c->length);
  return true;
}

// Not const, because asking may enter the default state.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) {
  AnimatorStateInfo info;
  if (layer != 0) {
    LayerOk(layer, "GetCurrentStateInfo");
    return info;
  }
  if (!EnsureState()) return info;
  const AnimationClip& c = *head_.clip();
  info.name = c.name;
  info.length = c.length;
  info.normalizedTime = static_cast<float>(head_.normalizedTime());
  info.speed = c.speed * speed;
  info.loop = c.wrapMode != WrapMode::Once;
  return info;
}

bool Animator::HasState(const std::string& state) const {
  std::shared_ptr<const ClipSet> set = controller.Get();
  return set && set->Find(state);
}

// Does not enter the default state, so the name stays empty until a step, Play or
// GetCurrentStateInfo has done so. The static string gives the reference something lasting to
// point to.
const std::string& Animator::currentState() const {
  static const std::string none;
  return head_.clip() ? head_.clip()->name : none;
}

// For bool tests a missing parameter counts as false, so "equals false" holds before the name is
// ever set. A Trigger condition needs a parameter last set as a trigger.
bool Animator::Holds(const TransitionCondition& c) const {
  const Parameter* p = FindParameter(c.parameter);
  switch (c.mode) {
    case ConditionMode::Trigger: return p && p->type == AnimatorParameterType::Trigger && p->flag;
    case ConditionMode::Equals:
      return c.isBool ? (p && p->flag) == c.boolValue : Number(c.parameter) == double(c.number);
    case ConditionMode::NotEquals:
      return c.isBool ? (p && p->flag) != c.boolValue : Number(c.parameter) != double(c.number);
    case ConditionMode::Greater: return Number(c.parameter) > double(c.number);
    case ConditionMode::Less: return Number(c.parameter) < double(c.number);
  }
  return false;
}

// Needs a current state, so EnsureState must have succeeded. Transitions are tried in the set's
// order and the first that passes wins.
void Animator::TakeTransitions() {
  const ClipSet& set = *head_.set();
  const std::string& from = head_.clip()->name;
  for (const AnimatorTransition& t : set.transitions) {
    // An any-state transition would otherwise restart its target every frame it holds.
    if (t.from == "*" ? t.to == from : t.from != from) continue;
    // exitTime is compared with unwrapped normalized time: 0.75 on a 2 second loop opens at 1.5
    // seconds and stays open in later passes. A negative value means no wait.
    if (t.exitTime >= 0 && head_.normalizedTime() < t.exitTime) continue;
    // A transition without conditions passes here.
    bool all = true;
    for (const auto& c : t.conditions) all = all && Holds(c);
    if (!all) continue;
    // Triggers are cleared only once all conditions hold; otherwise a failed attempt would use
    // them up. Holds has found each of these parameters, so the lookup creates none.
    for (const auto& c : t.conditions)
      if (c.mode == ConditionMode::Trigger) parameters_[c.parameter].flag = false;
    if (const AnimationClip* to = set.Find(t.to)) Enter(*to, 0);
    return;  // one transition a frame
  }
}

void Animator::AdvanceClips(float dt) {
  if (dt == 0 || !EnsureState()) return;
  // Transitions come before the move, so a state entered here already moves this frame, at its own
  // clip speed. They are also tested while speed is 0, since only dt stops the step.
  TakeTransitions();
  // With dt 0.02, animator speed 2 and clip speed 0.5 the step is 0.02 seconds.
  const double delta = double(dt) * speed * head_.clip()->speed;
  passed_.clear();
  head_.Advance(delta, passed_);
  const std::vector<const ClipEvent*> events = std::move(passed_);
  passed_.clear();
  const bool done = head_.finished();
  // A receiver that calls Play makes this false, so its choice is not overridden by the clip's
  // `next`.
  if (!Deliver(head_, events)) return;
  // Only a Once clip finishes, at 0 too when played backward. The next state first moves in the
  // following frame.
  if (done && !head_.clip()->next.empty())
    if (const AnimationClip* next = head_.set()->Find(head_.clip()->next)) Enter(*next, 0);
}

void Animator::Reflect(Reflector<Animator>& r) {
  r.Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Method("Play", &Animator::PlayState)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger);
}

}  // namespace engine
