// The current language and key lookups.
#include "engine/platform/Localization.h"

#include <cctype>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Holds the language in use and answers key lookups from it. Lookups go through Table, which loads
// the default language on first need, and SetLanguage replaces table and code together once a load
// has succeeded. All of it lives in one process-wide State, reached through S and read and written
// without a lock.
struct State {
  std::shared_ptr<const LanguageTable> table;
  std::string code;
  bool triedDefault = false;
  std::unordered_set<std::string> reported;  // "<code>/<kind>/<key>"
};

State& S() {
  static State state;
  return state;
}

// A code names a file; letters, digits, '-' and '_' keep it from naming anything else.
bool IsLanguageCode(const std::string& code) {
  if (code.empty() || code.size() > 16) return false;
  for (char c : code)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

const LanguageTable* Table() {
  State& s = S();
  if (!s.table && !s.triedDefault) {
    // Set before the attempt, so a default that cannot be loaded is tried and logged once, not
    // again on each lookup.
    s.triedDefault = true;
    Localization::SetLanguage(Localization::kDefaultLanguage);
  }
  return s.table.get();
}

std::string Lookup(const std::string& key, bool texture) {
  const LanguageTable* table = Table();
  if (table) {
    const auto& map = texture ? table->textures : table->texts;
    if (auto it = map.find(key); it != map.end()) return it->second;
  }
  State& s = S();
  const char* kind = texture ? "texture" : "text";
  // insert reports true only for a new entry, such as "EN/text/title", which limits the warning to
  // one. The set outlives a language switch, so returning to EN does not repeat it.
  if (s.reported.insert(s.code + "/" + kind + "/" + key).second) {
    Debug::LogWarning("Localization: no " + std::string(kind) + " for '" + key + "' in language '" + s.code + "'");
  }
  return key;
}
}  // namespace

bool Localization::SetLanguage(const std::string& code) {
  State& s = S();
  const std::string keeping = s.code.empty() ? "no language" : "'" + s.code + "'";
  if (!IsLanguageCode(code)) {
    Debug::LogWarning("Localization: bad language code '" + code + "'; keeping " + keeping);
    return false;
  }
  // The table check matters: without one, the same code must still go through a load.
  if (s.table && code == s.code) return true;
  // The kind may not have been registered yet when the game asks for text very early.
  static const bool registered = (RegisterLanguageAssets(), true);
  (void)registered;
  std::string error;
  // Loads into a local first, so a failure leaves the current table and code untouched.
  auto table = Resources::TryLoad<LanguageTable>(code, error);
  if (!table) {
    Debug::LogWarning("Localization: cannot use language '" + code + "' (" + error + "); keeping " + keeping);
    return false;
  }
  s.table = std::move(table);
  s.code = code;
  return true;
}

const std::string& Localization::CurrentLanguage() { return S().code; }

std::string Localization::GetText(const std::string& key) { return Lookup(key, false); }

std::string Localization::GetTexture(const std::string& key) { return Lookup(key, true); }

bool Localization::HasText(const std::string& key) {
  const LanguageTable* table = Table();
  return table && table->texts.count(key) > 0;
}

// Also clears triedDefault, so the next lookup tries the default language again.
void Localization::Reset() { S() = State{}; }

}  // namespace engine
