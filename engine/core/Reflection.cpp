/*
 * Answers lookups of types by name or C++ type, and of methods by id. Method names share one table
 * across types, numbered in order of first registration, so equal names get equal ids.
 * Registration must come first: lookups add nothing, and an unknown type or method name gives null
 * or kNoMethod.
 */
#include "engine/core/Reflection.h"

#include "engine/core/Log.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo* other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == other) return true;
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

// No walk up `base` is needed, since Register copies the base's methods into this list.
const MethodInfo* TypeInfo::Method(MethodId id) const {
  if (id == kNoMethod) return nullptr;
  for (const auto& m : methods)
    if (m.id == id) return &m;
  return nullptr;
}

namespace {
// Method names by id (id 0 is none), and ids by name. Names are only added at registration.
struct MethodNames {
  std::vector<std::string> names{std::string()};
  std::unordered_map<std::string, MethodId> ids;
};
MethodNames& Names() {
  static MethodNames table;
  return table;
}
}  // namespace

MethodId detail::InternMethodName(std::string_view name) {
  MethodNames& t = Names();
  // The table's size is the next id: with only the empty slot 0 present, the first name gets 1.
  auto [it, added] = t.ids.try_emplace(std::string(name), static_cast<MethodId>(t.names.size()));
  if (added) t.names.emplace_back(name);
  return it->second;
}

MethodId MethodIdOf(std::string_view name) {
  const MethodNames& t = Names();
  auto it = t.ids.find(std::string(name));
  return it == t.ids.end() ? kNoMethod : it->second;
}

// The reference points into a growing vector, so interning a new name later may invalidate it.
const std::string& MethodName(MethodId id) {
  const MethodNames& t = Names();
  return id < t.names.size() ? t.names[id] : t.names[0];
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

TypeInfo* TypeRegistry::FindMutable(std::type_index type) {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& t : types_) out.push_back(t.get());
  return out;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  if (byName_.count(info->name)) {
    Debug::LogError("TypeRegistry: two types registered as '" + info->name + "'");
  }
  TypeInfo& ref = *info;
  // Moving the unique_ptr leaves the TypeInfo in place, so these pointers hold. A repeated name
  // now finds the later type.
  byName_[ref.name] = &ref;
  byType_[ref.type] = &ref;
  types_.push_back(std::move(info));
  return ref;
}

}  // namespace engine
