// Reading and writing the damage-factor table's stored lists.
#include "game/battle/UnitDamageFactorDictionary.h"

#include <string>
#include <vector>

namespace engine {

void FieldType<game::UnitDamageFactorDictionary>::Visit(FieldVisitor& v, game::UnitDamageFactorDictionary& table) {
  std::vector<game::UnitType> keys;
  std::vector<float> values;
  if (!v.reading())
    for (const auto& [type, factor] : table.entries()) {
      keys.push_back(type);
      values.push_back(factor);
    }
  v.BeginStruct();
  if (v.Member("keys")) VisitValue(v, keys);
  if (v.Member("values")) VisitValue(v, values);
  v.EndStruct();
  if (!v.reading() || v.failed()) return;
  if (keys.size() != values.size())
    return v.Fail("keys and values differ in length (" + std::to_string(keys.size()) + " keys, " +
                  std::to_string(values.size()) + " values)");
  game::UnitDamageFactorDictionary read;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Two factors for one kind would make the hit depend on which one wins; the designer must pick.
    if (read.Contains(keys[i])) return v.Fail("keys: '" + EnumToString(keys[i]) + "' is listed twice");
    read.Set(keys[i], values[i]);
  }
  table = std::move(read);
}

}  // namespace engine
