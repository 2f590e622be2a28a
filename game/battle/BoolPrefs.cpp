/*
 * Keeps yes/no preferences in the integer store, encoding the default like a stored value so one
 * comparison decodes both.
 */
#include "game/battle/BoolPrefs.h"

#include "engine/assets/Prefs.h"

namespace game {

bool BoolPrefs::Get(const std::string& key, bool defaultValue) {
  return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void BoolPrefs::Set(const std::string& key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

}  // namespace game
