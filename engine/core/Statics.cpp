// The registry of resettable statics.
#include "engine/core/Statics.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
  std::string name;
  StaticsScope scope;
  std::function<void()> reset;
};
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
void Reset(bool processToo) {
  // A reset may register nothing new, but walk by index all the same.
  for (size_t i = 0; i < Entries().size(); ++i)
    if (processToo || Entries()[i].scope == StaticsScope::World) Entries()[i].reset();
}
}  // namespace

void RegisterStatics(const std::string& name, StaticsScope scope, std::function<void()> reset) {
  for (Entry& e : Entries())
    if (e.name == name) {
      e.scope = scope;
      e.reset = std::move(reset);
      return;
    }
  Entries().push_back({name, scope, std::move(reset)});
}

void ResetStatics() { Reset(true); }

void ResetWorldStatics() { Reset(false); }

std::vector<std::string> RegisteredStatics(StaticsScope scope) {
  std::vector<std::string> out;
  for (const Entry& e : Entries())
    if (e.scope == scope) out.push_back(e.name);
  return out;
}

}  // namespace engine
