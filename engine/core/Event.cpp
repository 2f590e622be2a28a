#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

void Event::Add(const void* key, std::function<void()> fn) {
  MethodKey k{};
  std::memcpy(k.data(), &key, sizeof(key));
  handlers_.push_back({Ref<Object>(), false, k, std::move(fn)});
}

void Event::Remove(const void* key) {
  MethodKey k{};
  std::memcpy(k.data(), &key, sizeof(key));
  RemoveMatching(Ref<Object>(), false, k);
}

void Event::RemoveMatching(const Ref<Object>& owner, bool owned, const MethodKey& key) {
  for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
    if (it->owned == owned && it->key == key && (!owned || it->owner == owner)) {
      handlers_.erase(it);
      return;
    }
  }
}

void Event::Raise() {
  if (handlers_.empty()) return;
  // The snapshot is what gets called: handlers added or removed during the raise take effect
  // from the next raise on.
  const std::vector<Handler> snapshot = handlers_;
  bool sawDead = false;
  for (const Handler& h : snapshot) {
    if (h.owned && !h.owner) {
      sawDead = true;
      continue;
    }
    h.fn();
  }
  if (sawDead || !handlers_.empty()) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [](const Handler& h) { return h.owned && !h.owner; }),
                    handlers_.end());
  }
}

int Event::Count() const {
  int n = 0;
  for (const auto& h : handlers_)
    if (!h.owned || h.owner) ++n;
  return n;
}

}  // namespace engine
