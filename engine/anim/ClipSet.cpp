// Clip set asset: lookup and the JSON loader.
#include "engine/anim/ClipSet.h"
#include "engine/core/JsonCodec.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engine {

// Scans the clips in list order and returns the first one with this name, or null. The pointer
// aims into `clips`, so adding or removing clips can leave it dangling.
const AnimationClip* ClipSet::Find(std::string_view name) const {
  for (const auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

const AnimationClip* ClipSet::Entry() const {
  // A default name that matches no clip gives null here, not the first clip. LoadClipSet refuses
  // such a name, so this matters only for sets filled in by other code.
  if (!defaultState.empty()) return Find(defaultState);
  return clips.empty() ? nullptr : &clips.front();
}

namespace {

// Collects the first error with where it happened; every reader returns false once it failed.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  // Only the first failure is kept. A later call leaves the text alone and still returns false, so
  // a reader can write `return Fail(...)` and its callers just pass the false on.
  bool Fail(const std::string& where, const std::string& what) {
    if (error_.empty()) error_ = file_ + ": " + where + ": " + what;
    return false;
  }
  const std::string& error() const { return error_; }

  // Unknown keys are typos in authored data, so they are errors rather than silently ignored.
  bool OnlyKeys(const Json& j, const std::string& where, std::initializer_list<const char*> keys) {
    // Asking an iterator for key() needs an object, so the callers check is_object() first.
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* k : keys) known = known || it.key() == k;
      if (!known) return Fail(where, "unknown field '" + it.key() + "'");
    }
    return true;
  }

  // `where` brings its own separator because the key is appended directly: "clip 'run': " gives
  // "clip 'run': length". An absent optional field leaves `out` untouched, so the default set in
  // the struct stands.
  bool Number(const Json& j, const char* key, const std::string& where, bool required, float& out) {
    if (!j.contains(key)) return required ? Fail(where + key, "missing") : true;
    const Json& v = j[key];
    if (!v.is_number() || !std::isfinite(v.get<double>())) return Fail(where + key, "expected a number, got " + JsonTypeName(v));
    out = v.get<float>();
    return true;
  }

  bool Text(const Json& j, const char* key, const std::string& where, bool required, std::string& out) {
    if (!j.contains(key)) return required ? Fail(where + key, "missing") : true;
    const Json& v = j[key];
    if (!v.is_string()) return Fail(where + key, "expected a text, got " + JsonTypeName(v));
    out = v.get<std::string>();
    // An optional text may be empty and then reads like an absent one: an empty "next" means no
    // next state.
    if (required && out.empty()) return Fail(where + key, "must not be empty");
    return true;
  }

 private:
  std::string file_;
  std::string error_;
};

bool ReadWrapMode(Reader& r, const Json& j, const std::string& where, WrapMode& out) {
  std::string s;
  if (!r.Text(j, "wrapMode", where, true, s)) return false;
  if (s == "once") out = WrapMode::Once;
  else if (s == "loop") out = WrapMode::Loop;
  else if (s == "pingPong") out = WrapMode::PingPong;
  else return r.Fail(where + "wrapMode", "unknown value '" + s + "' (once, loop or pingPong)");
  return true;
}

bool ReadEvent(Reader& r, const Json& j, const std::string& where, float length, ClipEvent& out) {
  if (!j.is_object()) return r.Fail(where, "expected an object, got " + JsonTypeName(j));
  if (!r.OnlyKeys(j, where, {"time", "method", "argument"})) return false;
  if (!r.Number(j, "time", where + ".", true, out.time)) return false;
  // Both ends count: in a clip of 1.5 seconds an event at 1.5 is accepted and one at 1.6 is an
  // error.
  if (out.time < 0 || out.time > length)
    return r.Fail(where + ".time", "must lie in [0, " + std::to_string(length) + "], the clip's length");
  if (!r.Text(j, "method", where + ".", true, out.method)) return false;
  out.methodId = MethodIdOf(out.method);
  if (out.methodId == kNoMethod) return r.Fail(where + ".method", "no component type has a method '" + out.method + "'");
  if (j.contains("argument")) {
    const Json& a = j["argument"];
    // The way the number is written decides its type: 2 becomes an int and 2.0 a float. Without
    // the field the argument keeps its default.
    if (a.is_number_integer()) out.argument = a.get<int>();
    else if (a.is_number_float()) out.argument = a.get<float>();
    else if (a.is_string()) out.argument = a.get<std::string>();
    else return r.Fail(where + ".argument", "expected an int, a float or a text, got " + JsonTypeName(a));
  }
  return true;
}

bool ReadClip(Reader& r, const Json& j, size_t index, AnimationClip& out) {
  // Errors go by position until the name is known and by name from then on: "clip [2]" turns into
  // "clip 'run'". That is why the name is read before unknown fields are looked for.
  std::string where = "clip [" + std::to_string(index) + "]";
  if (!j.is_object()) return r.Fail(where, "expected an object, got " + JsonTypeName(j));
  if (!r.Text(j, "name", where + ": ", true, out.name)) return false;
  where = "clip '" + out.name + "'";
  const std::string field = where + ": ";
  if (!r.OnlyKeys(j, where, {"name", "length", "wrapMode", "speed", "events", "next"})) return false;
  // The length has to be in place before the events are read, since their times are checked
  // against it.
  if (!r.Number(j, "length", field, true, out.length)) return false;
  if (out.length <= 0) return r.Fail(field + "length", "must be > 0 seconds");
  if (!ReadWrapMode(r, j, field, out.wrapMode)) return false;
  if (!r.Number(j, "speed", field, false, out.speed)) return false;
  if (!r.Text(j, "next", field, false, out.next)) return false;
  if (j.contains("events")) {
    const Json& ev = j["events"];
    if (!ev.is_array()) return r.Fail(field + "events", "expected a list, got " + JsonTypeName(ev));
    // Events are read in authored order and sorted only afterwards, so the index in an error
    // message matches the position in the file.
    out.events.resize(ev.size());
    for (size_t i = 0; i < ev.size(); ++i)
      if (!ReadEvent(r, ev[i], field + "events[" + std::to_string(i) + "]", out.length, out.events[i])) return false;
    // The sort must be stable to keep the authored order among equal times: a at 0.5, b at 0.2 and
    // c at 0.5 end up as b, a, c.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  return true;
}

bool ReadCondition(Reader& r, const Json& j, const std::string& where, TransitionCondition& out) {
  if (!j.is_object()) return r.Fail(where, "expected an object, got " + JsonTypeName(j));
  if (!r.OnlyKeys(j, where, {"parameter", "mode", "value"})) return false;
  if (!r.Text(j, "parameter", where + ".", true, out.parameter)) return false;
  std::string mode;
  if (!r.Text(j, "mode", where + ".", true, mode)) return false;
  if (mode == "equals") out.mode = ConditionMode::Equals;
  else if (mode == "notEquals") out.mode = ConditionMode::NotEquals;
  else if (mode == "greater") out.mode = ConditionMode::Greater;
  else if (mode == "less") out.mode = ConditionMode::Less;
  else if (mode == "trigger") out.mode = ConditionMode::Trigger;
  else return r.Fail(where + ".mode", "unknown value '" + mode + "' (equals, notEquals, greater, less or trigger)");
  // A trigger leaves here with isBool, boolValue and number at their defaults; the other four
  // modes must bring a value.
  if (out.mode == ConditionMode::Trigger) {
    if (j.contains("value")) return r.Fail(where + ".value", "a trigger condition takes no value");
    return true;
  }
  if (!j.contains("value")) return r.Fail(where + ".value", "missing");
  const Json& v = j["value"];
  // Flags have no order, so `true` with "greater" is an error. Numbers go with all four comparing
  // modes.
  const bool flagAllowed = out.mode == ConditionMode::Equals || out.mode == ConditionMode::NotEquals;
  // isBool records whether boolValue or number holds the authored value. In JSON 1 is a number and
  // not a flag, so it lands in `number`.
  if (v.is_boolean() && flagAllowed) {
    out.isBool = true;
    out.boolValue = v.get<bool>();
  } else if (v.is_number()) {
    out.number = v.get<float>();
  } else {
    return r.Fail(where + ".value", std::string(flagAllowed ? "expected a flag or a number" : "expected a number") +
                                        ", got " + JsonTypeName(v));
  }
  return true;
}

// Looks up both state names in `set`, so its clips must be complete before the first transition is
// read.
bool ReadTransition(Reader& r, const Json& j, size_t index, const ClipSet& set, AnimatorTransition& out) {
  const std::string where = "transitions[" + std::to_string(index) + "]";
  if (!j.is_object()) return r.Fail(where, "expected an object, got " + JsonTypeName(j));
  if (!r.OnlyKeys(j, where, {"from", "to", "conditions", "exitTime"})) return false;
  if (!r.Text(j, "from", where + ".", true, out.from)) return false;
  // As a source "*" skips the lookup. As a target it is an ordinary name and fails unless a clip
  // is called that.
  if (out.from != "*" && !set.Find(out.from)) return r.Fail(where + ".from", "no clip '" + out.from + "'");
  if (!r.Text(j, "to", where + ".", true, out.to)) return false;
  if (!set.Find(out.to)) return r.Fail(where + ".to", "no clip '" + out.to + "'");
  // Left out, the exit time stays at -1, and any negative value means the same. With no
  // conditions, 0 therefore passes the check at the end and -0.5 does not.
  if (!r.Number(j, "exitTime", where + ".", false, out.exitTime)) return false;
  if (j.contains("conditions")) {
    const Json& cs = j["conditions"];
    if (!cs.is_array()) return r.Fail(where + ".conditions", "expected a list, got " + JsonTypeName(cs));
    out.conditions.resize(cs.size());
    for (size_t i = 0; i < cs.size(); ++i)
      if (!ReadCondition(r, cs[i], where + ".conditions[" + std::to_string(i) + "]", out.conditions[i])) return false;
  }
  // Without a condition or an exit time the transition would fire every frame.
  if (out.conditions.empty() && out.exitTime < 0)
    return r.Fail(where + ".conditions", "a transition needs a condition or an exit time");
  return true;
}

}  // namespace

// Fills a new set in an order the checks depend on: the clips first, then the names that refer to
// them in "next", "default" and the transitions. The first error ends the load and the half-filled
// set is dropped. An empty clip list is accepted as long as nothing refers to a clip.
AssetLoadResult LoadClipSet(const std::string& path, const std::string& file, const Json& json) {
  Reader r(file);
  auto set = std::make_shared<ClipSet>();
  // Call this only after `r` has recorded a failure: its text is all that the caller learns.
  auto fail = [&]() { return AssetLoadResult{nullptr, r.error()}; };
  if (!json.is_object()) {
    r.Fail("clip set", "expected an object, got " + JsonTypeName(json));
    return fail();
  }
  if (!r.OnlyKeys(json, "clip set", {"clips", "transitions", "default"})) return fail();
  if (!json.contains("clips")) {
    r.Fail("clips", "missing");
    return fail();
  }
  const Json& clips = json["clips"];
  if (!clips.is_array()) {
    r.Fail("clips", "expected a list, got " + JsonTypeName(clips));
    return fail();
  }
  set->clips.resize(clips.size());
  for (size_t i = 0; i < clips.size(); ++i) {
    if (!ReadClip(r, clips[i], i, set->clips[i])) return fail();
    // Names must be unique because Find would only ever reach the first of two. Comparing with the
    // earlier clips is enough, as each later one makes its own comparison.
    for (size_t k = 0; k < i; ++k)
      if (set->clips[k].name == set->clips[i].name) {
        r.Fail("clip '" + set->clips[i].name + "'", "name used twice");
        return fail();
      }
  }
  // Waits until all the clips are in, so a clip may name a later one, or itself, as its next.
  for (const auto& c : set->clips)
    if (!c.next.empty() && !set->Find(c.next)) {
      r.Fail("clip '" + c.name + "': next", "no clip '" + c.next + "'");
      return fail();
    }
  if (!r.Text(json, "default", "", false, set->defaultState)) return fail();
  if (!set->defaultState.empty() && !set->Find(set->defaultState)) {
    r.Fail("default", "no clip '" + set->defaultState + "'");
    return fail();
  }
  if (json.contains("transitions")) {
    const Json& ts = json["transitions"];
    if (!ts.is_array()) {
      r.Fail("transitions", "expected a list, got " + JsonTypeName(ts));
      return fail();
    }
    set->transitions.resize(ts.size());
    for (size_t i = 0; i < ts.size(); ++i)
      if (!ReadTransition(r, ts[i], i, *set, set->transitions[i])) return fail();
  }
  set->path = path;
  set->file = file;
  return {set, {}};
}

}  // namespace engine
