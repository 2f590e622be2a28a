/*
 * Keeps handlers in order of adding, finds them again by key and calls them from a copy of the
 * list.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

EventHandler EventHandler::Keyed(const void* key, std::function<void()> fn) {
  EventHandler h;
  // The pointer's own bytes are the key; the rest of key_ stays zero, so equal pointers compare
  // equal in SameAs.
  std::memcpy(h.key_.data(), &key, sizeof(key));
  h.fn_ = std::move(fn);
  return h;
}

void Event::Add(const void* key, std::function<void()> fn) { Add(EventHandler::Keyed(key, std::move(fn))); }

// The null function does no harm, as SameAs never compares functions.
void Event::Remove(const void* key) { Remove(EventHandler::Keyed(key, nullptr)); }

void Event::Remove(const EventHandler& handler) {
  for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
    if (it->SameAs(handler)) {
      handlers_.erase(it);
      return;
    }
  }
}

void Event::Raise() {
  if (handlers_.empty()) return;
  // The snapshot is what gets called: handlers added or removed during the raise take effect
  // from the next raise on.
  const std::vector<EventHandler> snapshot = handlers_;
  for (const EventHandler& h : snapshot) {
    // Tested just before each call, because an earlier handler may have destroyed this one's
    // owner.
    if (!h.ownerGone()) h();
  }
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const EventHandler& h) { return h.ownerGone(); }),
                  handlers_.end());
}

int Event::Count() const {
  int n = 0;
  for (const auto& h : handlers_)
    if (!h.ownerGone()) ++n;
  return n;
}

}  // namespace engine
