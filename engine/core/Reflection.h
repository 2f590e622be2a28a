// The reflection registry: component types by name, with a factory, their serialized fields and
// their methods callable by name. Template loading, the binary writer and reader, the state hash,
// the debug dump, timed calls, clip events and messages all walk this one table. Each folder
// registers its types in one Register… function at start-up.
//
// Every method name gets one id when a type first registers it. A name in data (a clip event, a
// wired UI call) or in a timed call is turned into its id once, when the asset loads or the call
// is scheduled; calls then go by id, so an unknown name is an error there and never at fire time.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Serialize.h"

namespace engine {

class Component;
class Object;

/// A bit per engine hook a type overrides (see Hook in Component.h).
using HookMask = uint32_t;
template <class T>
HookMask HooksOf();

/// What a field holds. Templates set `Template` fields; `Live` fields are state that changes in
/// play (saved, hashed and synchronised with the template fields); `Presentation` fields only
/// change what is shown or heard, so they are neither hashed nor synchronised.
enum class FieldKind : uint8_t { Template, Live, Presentation };

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Template;
  /// Walks the field's value with a visitor (a reader assigns it).
  std::function<void(Component&, FieldVisitor&)> visit;
};

struct MethodInfo {
  std::string name;
  MethodId id = kNoMethod;
  int arity = 0;
  std::function<void(Component&, const MessageArg&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> factory;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  HookMask hooks = 0;

  bool IsA(const TypeInfo* other) const;
  const FieldInfo* FindField(std::string_view n) const;
  /// The method with that id, or null when this type offers none.
  const MethodInfo* Method(MethodId id) const;
};

/// The id of a method name some registered type offers; kNoMethod when none does.
MethodId MethodIdOf(std::string_view name);
/// The name a method id was given ("" for none).
const std::string& MethodName(MethodId id);

namespace detail {
/// The id of `name`, given now if no type registered the name before.
MethodId InternMethodName(std::string_view name);

template <class A>
bool ConvertArg(const MessageArg& arg, std::remove_cvref_t<A>& out);

template <class A>
struct ArgHolder {
  using Plain = std::remove_cvref_t<A>;
  Plain value{};
};
}  // namespace detail

template <class T>
class Reflector {
 public:
  explicit Reflector(TypeInfo& info) : info_(info) {}

  /// A field a template sets; a number field may name the values it takes (a template or a
  /// message with another is refused).
  template <class M, class C>
  Reflector& Field(const char* name, M C::*member, Limits limits = {}) {
    return Add(name, FieldKind::Template, member, limits);
  }
  /// State that changes in play and that a copy of the world must carry.
  template <class M, class C>
  Reflector& Live(const char* name, M C::*member, Limits limits = {}) {
    return Add(name, FieldKind::Live, member, limits);
  }
  /// State that only changes what is shown or heard.
  template <class M, class C>
  Reflector& Presentation(const char* name, M C::*member) {
    return Add(name, FieldKind::Presentation, member);
  }

  template <class C, class R, class... A>
  Reflector& Method(const char* name, R (C::*fn)(A...)) {
    static_assert(std::is_base_of_v<C, T>, "method of an unrelated class");
    static_assert(sizeof...(A) <= 1, "methods callable by name take at most one argument");
    MethodInfo m;
    m.name = name;
    m.id = detail::InternMethodName(name);
    m.arity = static_cast<int>(sizeof...(A));
    m.call = [fn](Component& c, const MessageArg& arg) {
      T& self = static_cast<T&>(c);
      if constexpr (sizeof...(A) == 0) {
        (void)arg;
        (self.*fn)();
      } else {
        using A0 = std::tuple_element_t<0, std::tuple<A...>>;
        std::remove_cvref_t<std::remove_pointer_t<A0>>* ptrTarget = nullptr;
        if constexpr (std::is_pointer_v<A0> || std::is_reference_v<A0>) {
          using U = std::remove_cvref_t<std::remove_pointer_t<std::remove_reference_t<A0>>>;
          if constexpr (std::is_base_of_v<Object, U>) {
            Object* const* o = std::get_if<Object*>(&arg);
            ptrTarget = o ? dynamic_cast<U*>(*o) : nullptr;
            if constexpr (std::is_pointer_v<A0>) {
              (self.*fn)(ptrTarget);
            } else {
              if (ptrTarget) (self.*fn)(*ptrTarget);
            }
            return;
          }
        }
        std::remove_cvref_t<A0> value{};
        if (detail::ConvertArg<A0>(arg, value)) {
          (self.*fn)(value);
        }
        (void)ptrTarget;
      }
    };
    Replace(info_.methods, std::move(m));
    return *this;
  }

 private:
  template <class M, class C>
  Reflector& Add(const char* name, FieldKind kind, M C::*member, Limits limits = {}) {
    static_assert(std::is_base_of_v<C, T>, "field of an unrelated class");
    if constexpr (!detail::kLimitable<M>) assert(limits.any() && "limits apply to numbers and lists of numbers");
    FieldInfo f;
    f.name = name;
    f.kind = kind;
    f.visit = [member, limits](Component& c, FieldVisitor& v) { VisitValue(v, static_cast<T&>(c).*member, limits); };
    Replace(info_.fields, std::move(f));
    return *this;
  }
  template <class E>
  static void Replace(std::vector<E>& list, E e) {
    for (auto& x : list)
      if (x.name == e.name) {
        x = std::move(e);
        return;
      }
    list.push_back(std::move(e));
  }
  TypeInfo& info_;
};

namespace detail {
template <class A>
bool ConvertArg(const MessageArg& arg, std::remove_cvref_t<A>& out) {
  using P = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<P, int>) {
    if (auto* i = std::get_if<int>(&arg)) return out = *i, true;
    if (auto* f = std::get_if<float>(&arg)) return out = static_cast<int>(*f), true;
    if (std::holds_alternative<std::monostate>(arg)) return out = 0, true;
  } else if constexpr (std::is_same_v<P, float>) {
    if (auto* f = std::get_if<float>(&arg)) return out = *f, true;
    if (auto* i = std::get_if<int>(&arg)) return out = static_cast<float>(*i), true;
    if (std::holds_alternative<std::monostate>(arg)) return out = 0.f, true;
  } else if constexpr (std::is_same_v<P, bool>) {
    if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
    if (auto* i = std::get_if<int>(&arg)) return out = *i != 0, true;
    if (std::holds_alternative<std::monostate>(arg)) return out = false, true;
  } else if constexpr (std::is_same_v<P, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    if (std::holds_alternative<std::monostate>(arg)) return out.clear(), true;
  } else if constexpr (std::is_enum_v<P>) {
    if (auto* i = std::get_if<int>(&arg)) return out = static_cast<P>(*i), true;
  }
  return false;
}
}  // namespace detail

template <class T, class = void>
struct HasReflect : std::false_type {};
template <class T>
struct HasReflect<T, std::void_t<decltype(T::Reflect(std::declval<Reflector<T>&>()))>> : std::true_type {};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  /// Registers T under `name` (idempotent). With a Base, T first inherits Base's fields and
  /// methods; Base must be registered already. T::Reflect(Reflector<T>&), if T has one, adds
  /// its own. T must be default-constructible.
  template <class T, class Base = void>
  TypeInfo& Register(const std::string& name) {
    if (TypeInfo* existing = FindMutable(typeid(T))) return *existing;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = typeid(T);
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, T>);
      const TypeInfo* base = Find(typeid(Base));
      if (base) {
        info->base = base;
        info->fields = base->fields;
        info->methods = base->methods;
      }
    }
    info->hooks = HooksOf<T>();
    if constexpr (!std::is_abstract_v<T>) {
      info->factory = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (HasReflect<T>::value) {
      Reflector<T> r(*info);
      T::Reflect(r);
    }
    return Add(std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::vector<const TypeInfo*> All() const;

 private:
  TypeInfo* FindMutable(std::type_index type);
  TypeInfo& Add(std::unique_ptr<TypeInfo> info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine
