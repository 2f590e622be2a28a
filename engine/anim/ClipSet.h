// Clip sets: the animation asset of kind "anims". Named clips with a length, a wrap mode, a speed
// and events by method name; for the Animator each clip is a state, with an optional next state
// and transitions on parameters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Reflection.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong };

/// A call by method name at a time of its clip, to every component on the player's object. The
/// name is resolved when the clip set loads: one no registered type offers is a load error.
struct ClipEvent {
  float time = 0;      ///< seconds into the clip, in [0, length]
  std::string method;  ///< method name callable by name
  MethodId methodId = kNoMethod;  ///< `method` resolved
  MessageArg argument; ///< nothing, an int, a float or a text
};

struct AnimationClip {
  std::string name;
  float length = 1;  ///< seconds, > 0
  WrapMode wrapMode = WrapMode::Once;
  float speed = 1;   ///< authored playback rate, multiplies the player's
  std::vector<ClipEvent> events;  ///< sorted by time, authored order among equal times
  std::string next;  ///< Animator only: state entered when a Once state completes; empty for none
};

enum class ConditionMode { Equals, NotEquals, Greater, Less, Trigger };

struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::Trigger;
  bool boolValue = false;   ///< for Equals/NotEquals on a flag
  bool isBool = false;      ///< the authored value was a flag
  float number = 0;         ///< for Equals/NotEquals/Greater/Less on a number
};

/// Taken when every condition holds (and, with an exit time, once the state reached it).
struct AnimatorTransition {
  std::string from;  ///< a state, or "*" for any state but `to`
  std::string to;
  std::vector<TransitionCondition> conditions;
  float exitTime = -1;  ///< normalized time the state must have reached; < 0 for none
};

class ClipSet : public Asset {
 public:
  std::vector<AnimationClip> clips;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  ///< the Animator's entry state; the first clip when empty

  const AnimationClip* Find(std::string_view name) const;
  /// The entry state: `defaultState`, or the first clip; null for an empty set.
  const AnimationClip* Entry() const;
};

/// Reads a clip set from its JSON. Errors name the file, the clip and the field.
AssetLoadResult LoadClipSet(const std::string& path, const std::string& file, const Json& json);

}  // namespace engine
