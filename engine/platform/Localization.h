// The current language and the texts and textures of its keys, from assets/lang/<code>.json.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/LanguageTable.h"

namespace engine {

class Localization {
 public:
  /// The language used when a text is asked for before any SetLanguage.
  static constexpr const char* kDefaultLanguage = "EN";

  /// Switches to the language file `code` ("EN"). When there is no such file (or it is bad),
  /// the previous language stays, the failure is logged, and the result is false.
  static bool SetLanguage(const std::string& code);
  /// The code of the language in use; "" until one has been loaded.
  static const std::string& CurrentLanguage();
  /// The text of `key`; a missing key gives the key itself, logged once per language and key.
  static std::string GetText(const std::string& key);
  /// The texture name of `key`; a missing key gives the key itself, logged like GetText.
  static std::string GetTexture(const std::string& key);
  static bool HasText(const std::string& key);

  /// No language, and every missing key reported afresh (tests).
  static void Reset();
};

}  // namespace engine
