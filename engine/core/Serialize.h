// Field values as a walk over their parts. Every consumer of a serialized field (the template
// reader, the binary writer and reader, the state hash, the debug dump) is a FieldVisitor, and each
// field type says once, in FieldType<T>::Visit, how it breaks into numbers, flags, texts, vectors,
// lists, structs and handles. No consumer's format is in this header: JSON lives in JsonCodec.cpp.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

/// The argument of a call by name: nothing, a number, a flag, a text or an object.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string, Object*>;

/// A handle field seen without its type.
class RefSlot {
 public:
  virtual Object* Get() const = 0;
  /// Points the handle at `object` when it is of the handle's type, else at none.
  virtual void Set(Object* object) = 0;
  /// The component type the handle holds; null for a handle to a scene object.
  virtual const std::type_info* componentType() const = 0;
  /// Assigns the handle later (an object path resolved once its whole tree exists). The handle
  /// must stay where it is until then.
  virtual std::function<void(Object*)> Binder() = 0;

 protected:
  ~RefSlot() = default;
};

/// One consumer of field values. Writers read the values they are shown; readers (`reading()`)
/// assign them. A reader that meets bad input calls Fail once and ignores the rest of the walk.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual bool reading() const { return false; }
  virtual bool failed() const { return false; }
  /// Reports bad input at the current place in the walk (readers only; writers ignore it).
  virtual void Fail(const std::string& message) { (void)message; }

  virtual void Bool(bool& v) = 0;
  virtual void Int(int32_t& v) = 0;
  virtual void Int64(int64_t& v) = 0;
  virtual void Float(float& v) = 0;
  virtual void Double(double& v) = 0;
  virtual void String(std::string& v) = 0;
  /// `names` lists the value names by value (may be empty: numbers only).
  virtual void Enum(int64_t& v, const std::vector<std::string>& names) = 0;
  virtual void Vec2(Vector2& v) = 0;
  virtual void Vec3(Vector3& v) = 0;
  virtual void Colour(Color& v) = 0;
  virtual void Rotation(Quaternion& v) = 0;
  virtual void Message(MessageArg& v) = 0;
  virtual void Handle(RefSlot& ref) = 0;
  /// An asset named by resource path; `kind` is the asset type.
  virtual void Asset(std::string& path, std::type_index kind) = 0;

  /// A list of `size` elements (a reader returns the stored count, and with `fixed` fails unless
  /// it is `size`); then Element(i) before each element and EndList.
  virtual size_t BeginList(size_t size, bool fixed) = 0;
  virtual void Element(size_t index) = 0;
  virtual void EndList() = 0;
  /// A record of named members: Member(name, present) before each; it says whether to visit the
  /// member (a writer passes `present` on, a reader says whether the stored record has it).
  virtual void BeginStruct() = 0;
  virtual bool Member(const char* name, bool present = true) = 0;
  virtual void EndStruct() = 0;
};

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

/// How a field type breaks into visitor calls. Specialise for a type of your own.
template <class T, class = void>
struct FieldType;

template <class T>
void VisitValue(FieldVisitor& v, T& value) {
  FieldType<T>::Visit(v, value);
}

/// The values a number field (or each number of a list field) may take. A reader refuses any
/// other, so the game can divide by the value, or count a loop with it, without checking again.
struct Limits {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool any() const { return min == -std::numeric_limits<double>::infinity() && max == std::numeric_limits<double>::infinity(); }
};
constexpr Limits AtLeast(double min) { return {min, std::numeric_limits<double>::infinity()}; }
constexpr Limits Between(double min, double max) { return {min, max}; }

namespace detail {
std::string OutsideLimits(double value, const Limits& limits);

template <class T>
constexpr bool kLimitable = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
template <class T>
constexpr bool kLimitable<std::vector<T>> = kLimitable<T>;
template <class T, size_t N>
constexpr bool kLimitable<std::array<T, N>> = kLimitable<T>;

template <class T>
void CheckLimits(FieldVisitor& v, const T& x, const Limits& limits, const std::string& where) {
  if constexpr (std::is_arithmetic_v<T>) {
    if (!(x >= limits.min && x <= limits.max)) v.Fail(where + OutsideLimits(static_cast<double>(x), limits));
  } else {
    for (size_t i = 0; i < x.size() && !v.failed(); ++i)
      CheckLimits(v, x[i], limits, where + "[" + std::to_string(i) + "] ");
  }
}
}  // namespace detail

/// Walks a value, and when reading refuses a value outside `limits`.
template <class T>
void VisitValue(FieldVisitor& v, T& value, const Limits& limits) {
  VisitValue(v, value);
  if constexpr (detail::kLimitable<T>)
    if (!limits.any() && v.reading() && !v.failed()) detail::CheckLimits(v, value, limits, "");
}

template <>
struct FieldType<bool> {
  static void Visit(FieldVisitor& v, bool& x) { v.Bool(x); }
};

template <class T>
struct FieldType<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Visit(FieldVisitor& v, T& x) {
    if constexpr (sizeof(T) <= 4) {
      int32_t i = static_cast<int32_t>(x);
      v.Int(i);
      if (!v.reading() || v.failed()) return;
      if (!std::in_range<T>(i)) return v.Fail(std::to_string(i) + " does not fit the field");
      x = static_cast<T>(i);
    } else {
      int64_t i = static_cast<int64_t>(x);
      v.Int64(i);
      if (v.reading()) x = static_cast<T>(i);
    }
  }
};

template <>
struct FieldType<float> {
  static void Visit(FieldVisitor& v, float& x) { v.Float(x); }
};
template <>
struct FieldType<double> {
  static void Visit(FieldVisitor& v, double& x) { v.Double(x); }
};
template <>
struct FieldType<std::string> {
  static void Visit(FieldVisitor& v, std::string& x) { v.String(x); }
};
template <>
struct FieldType<Vector2> {
  static void Visit(FieldVisitor& v, Vector2& x) { v.Vec2(x); }
};
template <>
struct FieldType<Vector3> {
  static void Visit(FieldVisitor& v, Vector3& x) { v.Vec3(x); }
};
template <>
struct FieldType<Color> {
  static void Visit(FieldVisitor& v, Color& x) { v.Colour(x); }
};
template <>
struct FieldType<Quaternion> {
  static void Visit(FieldVisitor& v, Quaternion& x) { v.Rotation(x); }
};
template <>
struct FieldType<MessageArg> {
  static void Visit(FieldVisitor& v, MessageArg& x) { v.Message(x); }
};

namespace detail {
inline const std::vector<std::string>& NoEnumNames() {
  static const std::vector<std::string> none;
  return none;
}
}  // namespace detail

template <class E>
struct FieldType<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Visit(FieldVisitor& v, E& x) {
    int64_t i = static_cast<int64_t>(x);
    if constexpr (HasEnumNames<E>::value) v.Enum(i, EnumNames(E{}));
    else v.Enum(i, detail::NoEnumNames());
    if (v.reading()) x = static_cast<E>(i);
  }
};

template <class T>
struct FieldType<std::vector<T>> {
  // Handles resolve later, so each element must stay addressable: the list is sized once.
  static void Visit(FieldVisitor& v, std::vector<T>& x) {
    const size_t n = v.BeginList(x.size(), false);
    if (v.reading()) {
      if (v.failed()) return v.EndList();
      x.clear();
      x.resize(n);
    }
    for (size_t i = 0; i < n && !v.failed(); ++i) {
      v.Element(i);
      if constexpr (std::is_same_v<T, bool>) {
        bool b = x[i];
        v.Bool(b);
        if (v.reading()) x[i] = b;
      } else {
        VisitValue(v, x[i]);
      }
    }
    v.EndList();
  }
};

template <class T, size_t N>
struct FieldType<std::array<T, N>> {
  static void Visit(FieldVisitor& v, std::array<T, N>& x) {
    const size_t n = v.BeginList(N, true);
    for (size_t i = 0; i < n && i < N && !v.failed(); ++i) {
      v.Element(i);
      VisitValue(v, x[i]);
    }
    v.EndList();
  }
};

namespace detail {
template <class T>
class TypedRefSlot final : public RefSlot {
 public:
  explicit TypedRefSlot(Ref<T>& ref) : ref_(ref) {}
  Object* Get() const override { return ref_.Get(); }
  void Set(Object* o) override { ref_ = Ref<T>(dynamic_cast<T*>(o)); }
  const std::type_info* componentType() const override {
    return std::is_same_v<T, GameObject> ? nullptr : &typeid(T);
  }
  std::function<void(Object*)> Binder() override {
    Ref<T>* target = &ref_;
    return [target](Object* o) { *target = Ref<T>(dynamic_cast<T*>(o)); };
  }

 private:
  Ref<T>& ref_;
};
}  // namespace detail

/// A handle field names an object of the same tree by its path ("" is the tree's root,
/// "Body/Gun" a grandchild); for a component type, the first such component on that object.
template <class T>
struct FieldType<Ref<T>> {
  static void Visit(FieldVisitor& v, Ref<T>& x) {
    detail::TypedRefSlot<T> slot(x);
    v.Handle(slot);
  }
};

/// The named steps of the state machines of class C: a field holding a pointer to one of C's
/// member functions (`void (C::*)()`, "the action the unit runs each frame") walks as an
/// enumeration of these names. Each class names its steps in its Reflect, a derived class adding
/// its own (cast to C's pointer type); naming a step again keeps its place. Value 0 is "none" (a
/// null pointer), then the steps in the order they were named. A step nobody named walks as the
/// value past the names, which every reader refuses, so a forgotten name shows as a failed read.
template <class C>
class StepNames {
 public:
  using Step = void (C::*)();
  static void Name(const char* name, Step step) {
    for (size_t i = 1; i < steps().size(); ++i)
      if (steps()[i] == step) return;
    names().emplace_back(name);
    steps().push_back(step);
  }
  static std::vector<std::string>& names() {
    static std::vector<std::string> n{"none"};
    return n;
  }
  static std::vector<Step>& steps() {
    static std::vector<Step> s{nullptr};
    return s;
  }
  static int64_t IndexOf(Step step) {
    for (size_t i = 0; i < steps().size(); ++i)
      if (steps()[i] == step) return static_cast<int64_t>(i);
    return static_cast<int64_t>(steps().size());
  }
};

template <class C>
struct FieldType<void (C::*)()> {
  static void Visit(FieldVisitor& v, void (C::*&x)()) {
    int64_t i = StepNames<C>::IndexOf(x);
    v.Enum(i, StepNames<C>::names());
    if (!v.reading() || v.failed()) return;
    if (i < 0 || static_cast<size_t>(i) >= StepNames<C>::steps().size()) return v.Fail("no such step");
    x = StepNames<C>::steps()[static_cast<size_t>(i)];
  }
};

/// Plain structs list their fields with `static void Reflect(StructReflector<S>&)`.
template <class S>
class StructReflector {
 public:
  struct Entry {
    std::string name;
    std::function<void(S&, FieldVisitor&)> visit;
  };
  template <class M>
  StructReflector& Field(const char* name, M S::*member, Limits limits = {}) {
    if constexpr (!detail::kLimitable<M>) assert(limits.any() && "limits apply to numbers and lists of numbers");
    entries.push_back({name, [member, limits](S& s, FieldVisitor& v) { VisitValue(v, s.*member, limits); }});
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
struct FieldType<S, std::enable_if_t<HasStructReflect<S>::value>> {
  static const StructReflector<S>& Fields() {
    static const StructReflector<S> r = [] {
      StructReflector<S> x;
      S::Reflect(x);
      return x;
    }();
    return r;
  }
  static void Visit(FieldVisitor& v, S& x) {
    v.BeginStruct();
    for (const auto& e : Fields().entries) {
      if (v.failed()) break;
      if (v.Member(e.name.c_str())) e.visit(x, v);
    }
    v.EndStruct();
  }
};

}  // namespace engine
