// Field values to and from JSON: the template reader and a JSON writer as field visitors, and
// Codec<T> for one value. Include it in .cpp files only; headers take engine/core/JsonFwd.h.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/core/Serialize.h"

namespace engine {

class Component;
struct FieldInfo;

/// What the JSON reader needs besides the value: where to report an error, and how to ask for
/// an object of the same tree by path (resolved once the whole tree exists).
struct FieldContext {
  std::string error;
  /// `componentType` is null for a handle to the object itself; `need`, when set, is what the
  /// object must offer as the target of a wired call (filled in once the whole value is read).
  std::function<void(const std::string& path, const std::type_info* componentType,
                     std::function<void(Object*)> assign, const CallNeed* need)>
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

/// Reads a value from JSON. The first error goes to the context's `error`, prefixed with where
/// in the value it is ("keys: [3] ...").
class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(const Json& j, FieldContext& ctx);
  bool reading() const override { return true; }
  bool failed() const override { return failed_; }
  void Fail(const std::string& message) override;

  void Bool(bool& v) override;
  void Int(int32_t& v) override;
  void Int64(int64_t& v) override;
  void Float(float& v) override;
  void Double(double& v) override;
  void String(std::string& v) override;
  void Enum(int64_t& v, const std::vector<std::string>& names) override;
  void Vec2(Vector2& v) override;
  void Vec3(Vector3& v) override;
  void Colour(Color& v) override;
  void Rotation(Quaternion& v) override;
  void Message(MessageArg& v) override;
  void Handle(RefSlot& ref) override;
  void Asset(std::string& path, std::type_index kind) override;
  size_t BeginList(size_t size, bool fixed) override;
  void Element(size_t index) override;
  void EndList() override;
  void BeginStruct() override;
  bool Member(const char* name, bool present) override;
  void EndStruct() override;

 private:
  struct Frame {
    const Json* node;
    bool list;
    std::string member;     // struct: the member being read
    size_t index = 0;       // list: the element being read
    bool inside = false;    // an element or member is being read
    std::vector<std::string> seen;
  };
  bool Floats(float* out, int count, int minCount);
  const Json* cur_;
  FieldContext& ctx_;
  std::vector<Frame> frames_;
  bool failed_ = false;
};

/// Writes a value as JSON, in the form the reader takes back.
class JsonFieldWriter final : public FieldVisitor {
 public:
  void Bool(bool& v) override { Put(v); }
  void Int(int32_t& v) override { Put(v); }
  void Int64(int64_t& v) override { Put(v); }
  void Float(float& v) override { Put(v); }
  void Double(double& v) override { Put(v); }
  void String(std::string& v) override { Put(v); }
  void Enum(int64_t& v, const std::vector<std::string>& names) override;
  void Vec2(Vector2& v) override { Put(Json::array({v.x, v.y})); }
  void Vec3(Vector3& v) override { Put(Json::array({v.x, v.y, v.z})); }
  void Colour(Color& v) override { Put(Json::array({v.r, v.g, v.b, v.a})); }
  void Rotation(Quaternion& v) override;
  void Message(MessageArg& v) override;
  void Handle(RefSlot& ref) override { Put(ObjectRefName(ref.Get())); }
  void Asset(std::string& path, std::type_index) override { Put(path); }
  size_t BeginList(size_t size, bool fixed) override;
  void Element(size_t) override {}
  void EndList() override { stack_.pop_back(); }
  void BeginStruct() override;
  bool Member(const char* name, bool present) override;
  void EndStruct() override { stack_.pop_back(); }

  Json Take() { return std::move(root_); }

 private:
  Json* Put(Json value);
  Json root_;
  std::vector<Json*> stack_;
  std::string member_;
};

/// One value to and from JSON through its FieldType.
template <class T>
struct Codec {
  static bool Read(const Json& j, T& v, FieldContext& ctx) {
    JsonFieldReader r(j, ctx);
    VisitValue(r, v);
    return !r.failed();
  }
  static Json Write(const T& v) {
    JsonFieldWriter w;
    VisitValue(w, const_cast<T&>(v));  // a writer only reads
    return w.Take();
  }
};

/// One reflected field of a component to and from JSON.
bool ReadField(const FieldInfo& field, Component& c, const Json& j, FieldContext& ctx);
Json WriteField(const FieldInfo& field, const Component& c);

}  // namespace engine
