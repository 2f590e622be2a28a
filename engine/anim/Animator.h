// The animator: a state machine over a clip set (each clip a state) driven by named bool, int,
// float and trigger parameters, with the states' clip events delivered like the clip player's.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipSet.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;           ///< empty when the animator has no state
  float normalizedTime = 0;   ///< time / length; grows past 1 for looping states, stops at 1 for Once
  float length = 0;           ///< seconds
  float speed = 0;            ///< the state's effective rate (clip speed × animator speed)
  bool loop = false;
  bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

class Animator : public ClipPlayer {
 public:
  AssetRef<ClipSet> controller;  ///< the states and their transitions
  float speed = 1;               ///< multiplies every state's rate; 0 holds

  // Parameters by name. Setting an unknown name creates it; reading one gives false or 0.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  /// Stays set until a transition that tests it is taken, or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  /// Enters `state` at `normalizedTime` (0 is its start). Layer -1 or 0; unknown: logs once, false.
  bool Play(const std::string& state, int layer = -1, float normalizedTime = 0);
  /// Layer 0 only; another layer logs once and gives an empty info.
  AnimatorStateInfo GetCurrentStateInfo(int layer);
  bool HasState(const std::string& state) const;
  /// The current state's name; empty when there is none.
  const std::string& currentState() const;

  void AdvanceClips(float dt) override;

  static void Reflect(Reflector<Animator>& r);

 private:
  struct Parameter {
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool flag = false;
    int integer = 0;
    float number = 0;
  };
  // Enters the default state on first use, or again once the controller names another set.
  bool EnsureState();
  void Enter(const AnimationClip& state, double startTime);
  bool Holds(const TransitionCondition& c) const;
  void TakeTransitions();
  const Parameter* FindParameter(const std::string& name) const;
  double Number(const std::string& name) const;
  bool LayerOk(int layer, const char* call) const;
  bool PlayState(std::string state) { return Play(state); }

  std::map<std::string, Parameter, std::less<>> parameters_;
  ClipPlayhead head_;
  std::vector<const ClipEvent*> passed_;
};

}  // namespace engine
