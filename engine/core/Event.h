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

class Event {
 public:
  template <class T>
  void Add(T* owner, void (T::*method)()) {
    handlers_.push_back({Ref<Object>(owner), true, Key(method), [ref = Ref<T>(owner), method] {
                           if (T* o = ref.Get()) (o->*method)();
                         }});
  }
  template <class T>
  void Remove(T* owner, void (T::*method)()) {
    RemoveMatching(Ref<Object>(owner), true, Key(method));
  }

  /// A handler with no owner object, removed by the same `key`.
  void Add(const void* key, std::function<void()> fn);
  void Remove(const void* key);

  void Raise();
  /// Handlers whose owner is alive (or that have no owner).
  int Count() const;
  void Clear() { handlers_.clear(); }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
  template <class M>
  static MethodKey Key(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "unexpected member pointer size");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  struct Handler {
    Ref<Object> owner;
    bool owned;
    MethodKey key;
    std::function<void()> fn;
  };
  void RemoveMatching(const Ref<Object>& owner, bool owned, const MethodKey& key);

  std::vector<Handler> handlers_;
};

}  // namespace engine
