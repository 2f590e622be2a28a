// A language file under assets/lang (EN.json): texts by key, and texture names by key for art
// that carries words.  { "text": { "key": "Text" }, "textures": { "key": "TextureName" } }
#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/Resources.h"

namespace engine {

class LanguageTable final : public Asset {
 public:
  std::unordered_map<std::string, std::string> texts;
  std::unordered_map<std::string, std::string> textures;
};

/// Registers the "lang" asset kind with Resources. Safe to call more than once.
void RegisterLanguageAssets();

}  // namespace engine
