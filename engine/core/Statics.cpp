// The registry of resettable statics.
#include "engine/core/Statics.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
  std::string name;
  std::function<void()> reset;
};
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

void RegisterStatics(const std::string& name, std::function<void()> reset) {
  for (Entry& e : Entries())
    if (e.name == name) {
      e.reset = std::move(reset);
      return;
    }
  Entries().push_back({name, std::move(reset)});
}

void ResetStatics() {
  // A reset may register nothing new, but walk by index all the same.
  for (size_t i = 0; i < Entries().size(); ++i) Entries()[i].reset();
}

std::vector<std::string> RegisteredStatics() {
  std::vector<std::string> out;
  for (const Entry& e : Entries()) out.push_back(e.name);
  return out;
}

}  // namespace engine
