// Reading and writing the damage-factor table's stored lists.
#include "game/battle/UnitDamageFactorDictionary.h"

#include <string>
#include <vector>

namespace engine {

bool Codec<game::UnitDamageFactorDictionary>::Read(const Json& j, game::UnitDamageFactorDictionary& v,
                                                     FieldContext& ctx) {
  if (j.is_null()) return v = {}, true;
  if (!j.is_object()) return ctx.Fail("expected an object with keys and values, got " + JsonTypeName(j));
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "keys" && it.key() != "values") return ctx.Fail("unknown field '" + it.key() + "'");
  std::vector<game::UnitType> keys;
  std::vector<float> values;
  if (j.contains("keys") && !Codec<std::vector<game::UnitType>>::Read(j["keys"], keys, ctx)) {
    ctx.error = "keys: " + ctx.error;
    return false;
  }
  if (j.contains("values") && !Codec<std::vector<float>>::Read(j["values"], values, ctx)) {
    ctx.error = "values: " + ctx.error;
    return false;
  }
  if (keys.size() != values.size())
    return ctx.Fail("keys and values differ in length (" + std::to_string(keys.size()) + " keys, " +
                    std::to_string(values.size()) + " values)");
  game::UnitDamageFactorDictionary table;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Two factors for one kind would make the hit depend on which one wins; the designer must pick.
    if (table.Contains(keys[i])) return ctx.Fail("keys: '" + EnumToString(keys[i]) + "' is listed twice");
    table.Set(keys[i], values[i]);
  }
  v = std::move(table);
  return true;
}

Json Codec<game::UnitDamageFactorDictionary>::Write(const game::UnitDamageFactorDictionary& v) {
  Json keys = Json::array();
  Json values = Json::array();
  for (const auto& [type, factor] : v.entries()) {
    keys.push_back(EnumToString(type));
    values.push_back(factor);
  }
  return Json{{"keys", keys}, {"values", values}};
}

}  // namespace engine
