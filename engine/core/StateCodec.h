// Reflected state in bytes: a binary writer and a bounds-checked reader over BinaryStream, a state
// hash and a text dump, each a FieldVisitor over the one reflection table. The network layer's
// synchronised state, the battle trace's per-frame hash and determinism tests stand on these.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/BinaryStream.h"
#include "engine/core/Reflection.h"

namespace engine {

class Component;
class GameObject;
class World;

/// Which kinds of field a walk takes: a bit per FieldKind.
using FieldKinds = uint8_t;
constexpr FieldKinds FieldKindBit(FieldKind k) { return static_cast<FieldKinds>(1u << static_cast<unsigned>(k)); }
/// What a copy of the world must carry: template and live fields, not presentation.
constexpr FieldKinds kStateFields = FieldKindBit(FieldKind::Template) | FieldKindBit(FieldKind::Live);
constexpr FieldKinds kAllFields = kStateFields | FieldKindBit(FieldKind::Presentation);

/// How a handle crosses a byte stream: an object as a number both sides agree on. `object` 0 is
/// none; `slot` 0 is the scene object itself, k the k-th component on it (from 1).
struct ObjectId {
  uint32_t object = 0;
  uint32_t slot = 0;
  bool operator==(const ObjectId&) const = default;
};

class ObjectIds {
 public:
  virtual ~ObjectIds() = default;
  /// The id of `o`; {0, 0} for none or for an object this map does not know.
  virtual ObjectId IdOf(const Object* o) const = 0;
  /// The object of `id`, or null.
  virtual Object* Find(ObjectId id) const = 0;
};

/// Ids by creation number (GameObject::serial) in one world. Two worlds built the same way give
/// their objects the same ids, so state written from one reads into the other.
class WorldObjectIds final : public ObjectIds {
 public:
  explicit WorldObjectIds(const World& world) : world_(world) {}
  ObjectId IdOf(const Object* o) const override;
  Object* Find(ObjectId id) const override;

 private:
  const World& world_;
  mutable std::unordered_map<uint32_t, GameObject*> bySerial_;  // filled on first Find
  mutable bool indexed_ = false;
};

/// Writes values in the form BinaryFieldReader takes back: numbers little-endian (whole numbers
/// zig-zag packed), texts with their length, lists with their count, struct members with a
/// presence flag, handles as two packed numbers of an ObjectId.
class BinaryFieldWriter final : public FieldVisitor {
 public:
  BinaryFieldWriter(BinaryWriter& out, const ObjectIds& ids) : out_(out), ids_(ids) {}
  void Bool(bool& v) override { out_.WriteBool(v); }
  void Int(int32_t& v) override;
  void Int64(int64_t& v) override;
  void Float(float& v) override { out_.WriteFloat(v); }
  void Double(double& v) override;
  void String(std::string& v) override { out_.WriteString(v); }
  void Enum(int64_t& v, const std::vector<std::string>& names) override;
  void Vec2(Vector2& v) override;
  void Vec3(Vector3& v) override;
  void Colour(Color& v) override;
  void Rotation(Quaternion& v) override;
  void Message(MessageArg& v) override;
  void Handle(RefSlot& ref) override;
  void Asset(std::string& path, std::type_index) override { out_.WriteString(path); }
  size_t BeginList(size_t size, bool fixed) override;
  void Element(size_t) override {}
  void EndList() override {}
  void BeginStruct() override {}
  bool Member(const char* name, bool present) override;
  void EndStruct() override {}

 private:
  void Id(const Object* o);
  BinaryWriter& out_;
  const ObjectIds& ids_;
};

/// Reads what BinaryFieldWriter wrote. Short input, an over-long list, a bad flag byte or a
/// handle to an object of the wrong type fail the read (the stream's Ok() turns false) and leave
/// the rest of the walk untouched; nothing reads past the end.
class BinaryFieldReader final : public FieldVisitor {
 public:
  BinaryFieldReader(BinaryReader& in, const ObjectIds& ids) : in_(in), ids_(ids) {}
  bool reading() const override { return true; }
  bool failed() const override { return !in_.Ok(); }
  void Fail(const std::string& message) override;
  /// The first failure's message ("" while none).
  const std::string& error() const { return error_; }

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
  void Asset(std::string& path, std::type_index) override { String(path); }
  size_t BeginList(size_t size, bool fixed) override;
  void Element(size_t) override {}
  void EndList() override {}
  void BeginStruct() override {}
  bool Member(const char* name, bool present) override;
  void EndStruct() override {}

 private:
  bool Ok() const { return in_.Ok(); }
  BinaryReader& in_;
  const ObjectIds& ids_;
  std::string error_;
};

/// A 64-bit hash (FNV-1a) of the values it is shown, in the byte form of BinaryFieldWriter, so
/// equal state bytes give equal hashes.
class StateHasher final : public FieldVisitor {
 public:
  explicit StateHasher(const ObjectIds& ids) : ids_(ids) {}
  void Bool(bool& v) override { Byte(v ? 1 : 0); }
  void Int(int32_t& v) override { U64(static_cast<uint64_t>(static_cast<int64_t>(v))); }
  void Int64(int64_t& v) override { U64(static_cast<uint64_t>(v)); }
  void Float(float& v) override;
  void Double(double& v) override;
  void String(std::string& v) override;
  void Enum(int64_t& v, const std::vector<std::string>&) override { U64(static_cast<uint64_t>(v)); }
  void Vec2(Vector2& v) override;
  void Vec3(Vector3& v) override;
  void Colour(Color& v) override;
  void Rotation(Quaternion& v) override;
  void Message(MessageArg& v) override;
  void Handle(RefSlot& ref) override { Id(ref.Get()); }
  void Asset(std::string& path, std::type_index) override { String(path); }
  size_t BeginList(size_t size, bool) override;
  void Element(size_t) override {}
  void EndList() override {}
  void BeginStruct() override {}
  bool Member(const char* name, bool present) override;
  void EndStruct() override {}

  void Byte(uint8_t b) { hash_ = (hash_ ^ b) * 0x100000001b3ULL; }
  void U64(uint64_t v);
  void Id(const Object* o);
  uint64_t value() const { return hash_; }

 private:
  const ObjectIds& ids_;
  uint64_t hash_ = 0xcbf29ce484222325ULL;
};

/// The fields of `c` whose kind is in `kinds`, in table order.
void WriteComponentState(Component& c, BinaryWriter& out, const ObjectIds& ids, FieldKinds kinds = kStateFields);
/// Reads them back into `c` (of the same type). False, with the reason in `error`, on bad input;
/// the stream is then failed.
bool ReadComponentState(Component& c, BinaryReader& in, const ObjectIds& ids, std::string& error,
                        FieldKinds kinds = kStateFields);
uint64_t HashComponentState(Component& c, const ObjectIds& ids, FieldKinds kinds = kStateFields);

/// Battle state that the game keeps in statics rather than in components (the game model's gold,
/// orders and unit lists, the outcome flags). A folder lists it once with its types
/// (`RegisterStaticState("GameModel").Field("gold", &GameModel::gold)...`); listing an owner again
/// replaces its fields. The world's state hash and the debug dump take it in after the objects.
/// Statics are the process's, so every world alive sees the same values.
class StaticStateFields {
 public:
  explicit StaticStateFields(std::string owner) : owner_(std::move(owner)) {}
  template <class T>
  StaticStateFields& Field(const char* name, T* value) {
    Add(name, [value](FieldVisitor& v) { VisitValue(v, *value); });
    return *this;
  }

 private:
  void Add(const char* name, std::function<void(FieldVisitor&)> visit);
  std::string owner_;
};
StaticStateFields RegisterStaticState(const std::string& owner);

/// The hash of a world's state: the clock's frame count and time, where the game's random stream
/// stands, then every object in creation order (creation number, name, tag, layer, active flag,
/// transform) and each of its components (type, enabled flag, template and live fields), then the
/// registered static state. Presentation fields and the presentation stream stay out, so a viewer
/// never changes it.
uint64_t HashWorldState(const World& world);

/// Every object and component of `world` with all its reflected fields as text, one line a field
/// ("Soldier[12]/Character.lives = 40"), then the static state ("GameModel.gold = 120"), for
/// debugging and the battle trace.
std::string DumpWorld(const World& world);

}  // namespace engine
