// A widget's event (a click, a changed value): calls wired in scene and template files, then
// listeners added in code. A wired call names an object path, a method callable by name and an
// optional fixed argument; without one, the event's own value is passed:
//   "onClick": [{"target": "GameController", "method": "OnPressPlay", "arg": 3}]
//   "onValueChanged": [{"target": "Options", "method": "SetVolume"}]
// "component": "TypeName" picks which component of the target is called; otherwise the first
// that offers the method. The method and component names are resolved when the file loads, and a
// target object that offers no such method fails the load; a target that is gone, or has lost its
// component, by the time the event fires is logged once and skipped.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class GameObject;

struct PersistentCall {
  Ref<GameObject> target;
  std::string method;
  std::string component;   ///< type name, "" for the first component offering the method
  bool hasArg = false;     ///< false: the event's value is passed
  MessageArg arg;
  /// `method` and `component` resolved when the call is read.
  CallNeed resolved;

  /// Calls it with `eventValue` unless it has a fixed argument; false (logged once) if it cannot.
  bool Invoke(const MessageArg& eventValue) const;
};

namespace detail {
using ListenerKey = std::array<unsigned char, 2 * sizeof(void*)>;
template <class M>
ListenerKey KeyOf(M method) {
  static_assert(sizeof(M) <= sizeof(ListenerKey), "unexpected member pointer size");
  ListenerKey key{};
  std::memcpy(key.data(), &method, sizeof(M));
  return key;
}
template <class A>
MessageArg ToArg(const A& a) {
  if constexpr (std::is_same_v<A, double>) return static_cast<float>(a);
  else return MessageArg(a);
}
}  // namespace detail

/// An event with no value or one value (float, int, bool or text).
template <class... A>
class UiEvent {
  static_assert(sizeof...(A) <= 1, "a UI event passes at most one value");

 public:
  std::vector<PersistentCall> persistentCalls;

  template <class T>
  void AddListener(T* owner, void (T::*method)(A...)) {
    listeners_.push_back({Ref<Object>(owner), true, detail::KeyOf(method), [ref = Ref<T>(owner), method](A... a) {
                            if (T* o = ref.Get()) (o->*method)(a...);
                          }});
  }
  template <class T>
  void RemoveListener(T* owner, void (T::*method)(A...)) {
    Remove(Ref<Object>(owner), true, detail::KeyOf(method));
  }
  /// A listener with no owner object, removed by the same `key`.
  void AddListener(const void* key, std::function<void(A...)> fn) {
    listeners_.push_back({Ref<Object>(), false, detail::KeyOf(key), std::move(fn)});
  }
  void RemoveListener(const void* key) { Remove(Ref<Object>(), false, detail::KeyOf(key)); }
  /// Listeners added in code; wired calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const {
    int n = 0;
    for (const auto& l : listeners_) n += (!l.owned || l.owner) ? 1 : 0;
    return n;
  }

  /// Wired calls in order, then listeners in order of adding (over a snapshot: a listener may
  /// add or remove listeners, or destroy its owner).
  void Invoke(A... a) {
    MessageArg value;
    if constexpr (sizeof...(A) == 1) value = detail::ToArg(a...);
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const auto& c : calls) c.Invoke(value);
    const auto snapshot = listeners_;
    for (const auto& l : snapshot)
      if (!l.owned || l.owner) l.fn(a...);
    std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner; });
  }

 private:
  struct Listener {
    Ref<Object> owner;
    bool owned;
    detail::ListenerKey key;
    std::function<void(A...)> fn;
  };
  void Remove(const Ref<Object>& owner, bool owned, const detail::ListenerKey& key) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->owned == owned && it->key == key && (!owned || it->owner == owner)) {
        listeners_.erase(it);
        return;
      }
  }
  std::vector<Listener> listeners_;
};

/// A wired call as stored: {"target": path, "method": name, "component": type, "arg": value}.
template <>
struct FieldType<PersistentCall> {
  static void Visit(FieldVisitor& v, PersistentCall& c);
};

template <class... A>
struct FieldType<UiEvent<A...>> {
  static void Visit(FieldVisitor& v, UiEvent<A...>& e) { VisitValue(v, e.persistentCalls); }
};

}  // namespace engine
