// The loader of language files.
#include "engine/platform/LanguageTable.h"
#include "engine/core/JsonCodec.h"

namespace engine {

namespace {
// Turns one language file's JSON into a LanguageTable. The "lang" loader walks the top-level
// fields and hands each known section to ReadSection, which fills the matching map. The first
// problem found stops the load, and its message, starting with the file name, travels back in the
// result's error.
bool ReadSection(const Json& j, const std::string& file, const std::string& section,
                 std::unordered_map<std::string, std::string>& out, std::string& error) {
  if (!j.is_object()) {
    error = file + ": '" + section + "' must map keys to texts, got " + JsonTypeName(j);
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_string()) {
      error = file + ": " + section + " '" + it.key() + "' must be a text, got " + JsonTypeName(it.value());
      return false;
    }
    out[it.key()] = it.value().get<std::string>();
  }
  return true;
}
}  // namespace

void RegisterLanguageAssets() {
  Resources::RegisterKind<LanguageTable>("lang", [](const std::string&, const std::string& file, const Json& j) {
    AssetLoadResult result;
    if (!j.is_object()) {
      result.error = file + ": a language file is an object with \"text\" and \"textures\"";
      return result;
    }
    auto table = std::make_shared<LanguageTable>();
    // Both sections are optional: an absent one leaves its map empty, while a misspelt field name
    // fails the load instead of silently losing its texts.
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "text") {
        if (!ReadSection(it.value(), file, "text", table->texts, result.error)) return result;
      } else if (it.key() == "textures") {
        if (!ReadSection(it.value(), file, "textures", table->textures, result.error)) return result;
      } else {
        result.error = file + ": unknown field '" + it.key() + "'";
        return result;
      }
    }
    // Set only after every field has passed, so a failed load returns an error and no half-filled
    // table.
    result.asset = std::move(table);
    return result;
  });
}

}  // namespace engine
