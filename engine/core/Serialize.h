// Reading and writing field values from and to JSON. A Codec<T> exists for numbers, flags, texts,
// enumerations (by name or number), vectors, colours, rotations, lists, handles to objects of the
// same tree (by path) and plain structs that list their fields with Reflect.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::ordered_json;

class GameObject;

/// What a codec needs besides the value: where to report an error, and how to ask for an
/// object of the same tree by path (resolved once the whole tree exists).
struct FieldContext {
  std::string error;
  /// `componentType` is null for a handle to the object itself.
  std::function<void(const std::string& path, const std::type_info* componentType,
                     std::function<void(Object*)> assign)>
      deferRef;
  /// Whether an asset of the given kind exists at `path` (checked at load, loaded on use).
  std::function<bool(std::type_index kind, const std::string& path)> assetExists;

  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }
};

std::string JsonTypeName(const Json& j);
/// How a handle field is written out: the object's name, or null for none.
Json ObjectRefName(const Object* object);

template <class T, class = void>
struct Codec;

/// Names of an enumeration's values, indexed by value; found by argument-dependent lookup on
/// `EnumNames(E{})`. Declare with VARNDEL_ENUM_NAMES.
#define VARNDEL_ENUM_NAMES(E, ...)                                         \
  inline const std::vector<std::string>& EnumNames(E) {                    \
    static const std::vector<std::string> names{__VA_ARGS__};              \
    return names;                                                          \
  }

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames(E{}))>> : std::true_type {};

/// The name of an enumeration value, or its number when it has no name.
template <class E>
std::string EnumToString(E v) {
  if constexpr (HasEnumNames<E>::value) {
    const auto& names = EnumNames(E{});
    const auto i = static_cast<size_t>(v);
    if (i < names.size()) return names[i];
  }
  return std::to_string(static_cast<long long>(v));
}

template <>
struct Codec<bool> {
  static bool Read(const Json& j, bool& v, FieldContext& ctx) {
    if (j.is_boolean()) return v = j.get<bool>(), true;
    if (j.is_number_integer()) return v = j.get<int64_t>() != 0, true;
    return ctx.Fail("expected a boolean, got " + JsonTypeName(j));
  }
  static Json Write(bool v) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Json& j, T& v, FieldContext& ctx) {
    if (j.is_number_integer()) return v = j.get<T>(), true;
    if (j.is_number_float()) {
      const double d = j.get<double>();
      if (d == static_cast<double>(static_cast<T>(d))) return v = static_cast<T>(d), true;
    }
    return ctx.Fail("expected a whole number, got " + JsonTypeName(j));
  }
  static Json Write(T v) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const Json& j, T& v, FieldContext& ctx) {
    if (j.is_number()) return v = j.get<T>(), true;
    return ctx.Fail("expected a number, got " + JsonTypeName(j));
  }
  static Json Write(T v) { return v; }
};

template <>
struct Codec<std::string> {
  static bool Read(const Json& j, std::string& v, FieldContext& ctx) {
    if (j.is_string()) return v = j.get<std::string>(), true;
    if (j.is_null()) return v.clear(), true;
    return ctx.Fail("expected a text, got " + JsonTypeName(j));
  }
  static Json Write(const std::string& v) { return v; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const Json& j, E& v, FieldContext& ctx) {
    if (j.is_number_integer()) return v = static_cast<E>(j.get<int64_t>()), true;
    if (j.is_string()) {
      if constexpr (HasEnumNames<E>::value) {
        const auto& names = EnumNames(E{});
        const auto s = j.get<std::string>();
        for (size_t i = 0; i < names.size(); ++i)
          if (names[i] == s) return v = static_cast<E>(i), true;
        return ctx.Fail("unknown value '" + s + "'");
      }
    }
    return ctx.Fail("expected an enumeration value, got " + JsonTypeName(j));
  }
  static Json Write(E v) {
    if constexpr (HasEnumNames<E>::value) return EnumToString(v);
    return static_cast<long long>(v);
  }
};

namespace detail {
template <int N>
bool ReadFloats(const Json& j, float* out, FieldContext& ctx, int minCount = N) {
  if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > N)
    return ctx.Fail("expected a list of " + std::to_string(N) + " numbers, got " + JsonTypeName(j));
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return ctx.Fail("expected numbers in the list");
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace detail

template <>
struct Codec<Vector2> {
  static bool Read(const Json& j, Vector2& v, FieldContext& ctx) { return detail::ReadFloats<2>(j, &v.x, ctx); }
  static Json Write(const Vector2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct Codec<Vector3> {
  static bool Read(const Json& j, Vector3& v, FieldContext& ctx) { return detail::ReadFloats<3>(j, &v.x, ctx); }
  static Json Write(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct Codec<Color> {
  /// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static bool Read(const Json& j, Color& v, FieldContext& ctx);
  static Json Write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};
template <>
struct Codec<Quaternion> {
  /// Euler angles in degrees, [x, y, z].
  static bool Read(const Json& j, Quaternion& v, FieldContext& ctx) {
    Vector3 e;
    if (!detail::ReadFloats<3>(j, &e.x, ctx)) return false;
    v = math::Euler(e);
    return true;
  }
  static Json Write(const Quaternion& q) { return Codec<Vector3>::Write(math::ToEuler(q)); }
};

template <class T>
struct Codec<std::vector<T>> {
  static bool Read(const Json& j, std::vector<T>& v, FieldContext& ctx) {
    if (j.is_null()) return v.clear(), true;
    if (!j.is_array()) return ctx.Fail("expected a list, got " + JsonTypeName(j));
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (!ReadElement(j[i], v, i, ctx)) {
        ctx.error = "[" + std::to_string(i) + "] " + ctx.error;
        return false;
      }
    }
    return true;
  }
  static Json Write(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(Codec<T>::Write(e));
    return out;
  }

 private:
  // Handles to objects resolve later, so each element must stay addressable by index: the list
  // is never resized after reading.
  static bool ReadElement(const Json& e, std::vector<T>& v, size_t i, FieldContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
      bool b = false;
      if (!Codec<bool>::Read(e, b, ctx)) return false;
      v[i] = b;
      return true;
    } else {
      return Codec<T>::Read(e, v[i], ctx);
    }
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static bool Read(const Json& j, std::array<T, N>& v, FieldContext& ctx) {
    if (!j.is_array() || j.size() != N) return ctx.Fail("expected a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i)
      if (!Codec<T>::Read(j[i], v[i], ctx)) return false;
    return true;
  }
  static Json Write(const std::array<T, N>& v) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(Codec<T>::Write(e));
    return out;
  }
};

/// A handle field names an object of the same tree by its path ("" is the tree's root,
/// "Body/Gun" a grandchild); for a component type, the first such component on that object.
template <class T>
struct Codec<Ref<T>> {
  static bool Read(const Json& j, Ref<T>& v, FieldContext& ctx) {
    v = nullptr;
    if (j.is_null()) return true;
    if (!j.is_string()) return ctx.Fail("expected an object path, got " + JsonTypeName(j));
    if (!ctx.deferRef) return ctx.Fail("object paths are not allowed here");
    const std::type_info* type = std::is_same_v<T, GameObject> ? nullptr : &typeid(T);
    Ref<T>* target = &v;
    ctx.deferRef(j.get<std::string>(), type, [target](Object* o) { *target = Ref<T>(dynamic_cast<T*>(o)); });
    return true;
  }
  static Json Write(const Ref<T>& v) { return ObjectRefName(v.Get()); }
};

/// Plain structs list their fields with `static void Reflect(StructReflector<S>&)`.
template <class S>
class StructReflector {
 public:
  struct Entry {
    std::string name;
    std::function<bool(S&, const Json&, FieldContext&)> read;
    std::function<Json(const S&)> write;
  };
  template <class M>
  StructReflector& Field(const char* name, M S::*member) {
    entries.push_back({name,
                       [member](S& s, const Json& j, FieldContext& ctx) { return Codec<M>::Read(j, s.*member, ctx); },
                       [member](const S& s) { return Codec<M>::Write(s.*member); }});
    return *this;
  }
  std::vector<Entry> entries;
};

template <class S, class = void>
struct HasStructReflect : std::false_type {};
template <class S>
struct HasStructReflect<S, std::void_t<decltype(S::Reflect(std::declval<StructReflector<S>&>()))>>
    : std::true_type {};

template <class S>
struct Codec<S, std::enable_if_t<HasStructReflect<S>::value>> {
  static const StructReflector<S>& Fields() {
    static const StructReflector<S> r = [] {
      StructReflector<S> x;
      S::Reflect(x);
      return x;
    }();
    return r;
  }
  static bool Read(const Json& j, S& v, FieldContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object, got " + JsonTypeName(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
      const auto* entry = Find(it.key());
      if (!entry) return ctx.Fail("unknown field '" + it.key() + "'");
      if (!entry->read(v, it.value(), ctx)) {
        ctx.error = it.key() + ": " + ctx.error;
        return false;
      }
    }
    return true;
  }
  static Json Write(const S& v) {
    Json out = Json::object();
    for (const auto& e : Fields().entries) out[e.name] = e.write(v);
    return out;
  }

 private:
  static const typename StructReflector<S>::Entry* Find(const std::string& name) {
    for (const auto& e : Fields().entries)
      if (e.name == name) return &e;
    return nullptr;
  }
};

}  // namespace engine
