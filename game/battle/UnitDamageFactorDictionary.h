// The damage-factor table on a soldier's template: a factor for each kind of unit it may hit.
#pragma once

#include <initializer_list>
#include <map>
#include <utility>

#include "engine/core/Serialize.h"
#include "game/battle/UnitType.h"

namespace game {

class UnitDamageFactorDictionary {
 public:
  UnitDamageFactorDictionary() = default;
  UnitDamageFactorDictionary(std::initializer_list<std::pair<const UnitType, float>> entries) : table_(entries) {}

  bool Contains(UnitType type) const { return table_.count(type) != 0; }
  /// The factor of `type`; 1 (no change) when none is set, though callers ask Contains first.
  float Factor(UnitType type) const {
    auto it = table_.find(type);
    return it == table_.end() ? 1.f : it->second;
  }
  void Set(UnitType type, float factor) { table_[type] = factor; }
  bool empty() const { return table_.empty(); }
  size_t size() const { return table_.size(); }
  /// In the order the stored lists are written: by unit kind.
  const std::map<UnitType, float>& entries() const { return table_; }

 private:
  std::map<UnitType, float> table_;
};

}  // namespace game

namespace engine {

/// Stored as two parallel lists, {"keys": [unit kind names], "values": [factors]}; lists of
/// different lengths or a kind named twice are load errors.
template <>
struct FieldType<game::UnitDamageFactorDictionary> {
  static void Visit(FieldVisitor& v, game::UnitDamageFactorDictionary& table);
};

}  // namespace engine
