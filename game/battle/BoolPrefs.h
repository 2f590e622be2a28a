// Stored booleans as the integers 1 and 0: true only when the stored integer is exactly 1.
#pragma once

#include <string>

namespace game {

class BoolPrefs {
 public:
  static bool Get(const std::string& key, bool defaultValue);
  static void Set(const std::string& key, bool value);
};

}  // namespace game
