// A multicast event of parameterless handlers. A handler is added with its owner and method and
// removed by the same pair. Raising walks a snapshot in order of adding, so a handler may remove
// itself or others, or destroy its owner; handlers whose owner is gone are skipped and dropped.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Event;

/// One handler as a value: an owner and a method, or a key and a function. Two handlers are the
/// same handler when owner and method (or key) match.
class EventHandler {
 public:
  EventHandler() = default;
  template <class T>
  static EventHandler Of(T* owner, void (T::*method)()) {
    EventHandler h;
    h.owner_ = Ref<Object>(owner);
    h.owned_ = true;
    h.key_ = Key(method);
    h.fn_ = [ref = Ref<T>(owner), method] {
      if (T* o = ref.Get()) (o->*method)();
    };
    return h;
  }
  static EventHandler Keyed(const void* key, std::function<void()> fn);
  bool SameAs(const EventHandler& o) const {
    return owned_ == o.owned_ && key_ == o.key_ && (!owned_ || owner_ == o.owner_);
  }
  bool ownerGone() const { return owned_ && !owner_; }
  void operator()() const {
    if (fn_) fn_();
  }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
  template <class M>
  static MethodKey Key(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "unexpected member pointer size");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  Ref<Object> owner_;
  bool owned_ = false;
  MethodKey key_{};
  std::function<void()> fn_;
};

class Event {
 public:
  void Add(EventHandler handler) { handlers_.push_back(std::move(handler)); }
  /// Removes the first handler that is the same; nothing if there is none.
  void Remove(const EventHandler& handler);
  template <class T>
  void Add(T* owner, void (T::*method)()) {
    Add(EventHandler::Of(owner, method));
  }
  template <class T>
  void Remove(T* owner, void (T::*method)()) {
    Remove(EventHandler::Of(owner, method));
  }

  /// A handler with no owner object, removed by the same `key`.
  void Add(const void* key, std::function<void()> fn);
  void Remove(const void* key);

  void Raise();
  /// Handlers whose owner is alive (or that have no owner).
  int Count() const;
  void Clear() { handlers_.clear(); }

 private:
  std::vector<EventHandler> handlers_;
};

}  // namespace engine
