// The binary field writer and reader, the state hash and the text dump.
#include "engine/core/StateCodec.h"

#include <bit>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Folds the sign into the low bit so that small values of either sign become small unsigned ones,
// which suits the packed form: 0, -1, 1, -2 turn into 0, 1, 2, 3. The shift by 31 gives all ones
// for a negative v and 0 otherwise.
uint32_t ZigZag(int32_t v) { return (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31); }
// Undoes ZigZag. The term ~(v & 1) + 1 negates the low bit, giving 0 or all ones, so 3 becomes 1 ^
// 0xFFFFFFFF, which is -2.
int32_t UnZigZag(uint32_t v) { return static_cast<int32_t>((v >> 1) ^ (~(v & 1) + 1)); }

// The tags of a MessageArg's alternatives in bytes; the variant's index is not a format.
enum class ArgTag : uint8_t { None = 0, Int = 1, Float = 2, Bool = 3, Text = 4, Object = 5 };
}  // namespace

// ---- ids ---------------------------------------------------------------------------------------

ObjectId WorldObjectIds::IdOf(const Object* o) const {
  if (!o) return {};
  // A scene object of another world gets {0, 0}, so a handle to it is written as none and not as a
  // number that could name something else here.
  if (auto* go = dynamic_cast<const GameObject*>(o))
    return &go->world() == &world_ ? ObjectId{go->serial(), 0} : ObjectId{};
  auto* c = dynamic_cast<const Component*>(o);
  if (!c || &c->world() != &world_) return {};
  // The slot is the component's place in its object's list, counted from 1, so the second
  // component of object 12 is {12, 2}. Both sides therefore need the same component order.
  const auto& list = c->gameObject().components();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == c) return {c->gameObject().serial(), static_cast<uint32_t>(i + 1)};
  return {};
}

Object* WorldObjectIds::Find(ObjectId id) const {
  if (id.object == 0) return nullptr;
  // The index is filled once per instance and not refreshed, so an instance used for reading must
  // not outlive changes to the world's set of objects. IdOf does without it, so writing and
  // hashing do not build it.
  if (!indexed_) {
    world_.ForEachObject([this](GameObject& o) { bySerial_[o.serial()] = &o; });
    indexed_ = true;
  }
  auto it = bySerial_.find(id.object);
  if (it == bySerial_.end()) return nullptr;
  GameObject* go = it->second;
  if (id.slot == 0) return go;
  const auto& list = go->components();
  return id.slot <= list.size() ? list[id.slot - 1].get() : nullptr;
}

// ---- writer ------------------------------------------------------------------------------------

void BinaryFieldWriter::Int(int32_t& v) { out_.WritePackedU32(ZigZag(v)); }
void BinaryFieldWriter::Int64(int64_t& v) { out_.WriteU64(static_cast<uint64_t>(v)); }
void BinaryFieldWriter::Double(double& v) { out_.WriteU64(std::bit_cast<uint64_t>(v)); }

void BinaryFieldWriter::Enum(int64_t& v, const std::vector<std::string>&) {
  // Every enumeration of the engine and the game fits 32 bits; most values fit one byte.
  out_.WritePackedU32(ZigZag(static_cast<int32_t>(v)));
}

void BinaryFieldWriter::Vec2(Vector2& v) {
  out_.WriteFloat(v.x);
  out_.WriteFloat(v.y);
}
void BinaryFieldWriter::Vec3(Vector3& v) {
  out_.WriteFloat(v.x);
  out_.WriteFloat(v.y);
  out_.WriteFloat(v.z);
}
void BinaryFieldWriter::Colour(Color& v) {
  out_.WriteFloat(v.r);
  out_.WriteFloat(v.g);
  out_.WriteFloat(v.b);
  out_.WriteFloat(v.a);
}
// Nothing in the stream names the components, so the order x, y, z, w has to match the reader's
// Rotation.
void BinaryFieldWriter::Rotation(Quaternion& v) {
  out_.WriteFloat(v.x);
  out_.WriteFloat(v.y);
  out_.WriteFloat(v.z);
  out_.WriteFloat(v.w);
}

// Writes a tag byte, then the payload in the form of the matching field method: an int 5 becomes
// tag 1 and the packed number 10. An empty argument is the tag alone. A new alternative needs an
// ArgTag, a branch here and a case in the reader; without a branch it goes out as None.
void BinaryFieldWriter::Message(MessageArg& v) {
  if (auto* i = std::get_if<int>(&v)) {
    out_.WriteU8(static_cast<uint8_t>(ArgTag::Int));
    out_.WritePackedU32(ZigZag(*i));
  } else if (auto* f = std::get_if<float>(&v)) {
    out_.WriteU8(static_cast<uint8_t>(ArgTag::Float));
    out_.WriteFloat(*f);
  } else if (auto* b = std::get_if<bool>(&v)) {
    out_.WriteU8(static_cast<uint8_t>(ArgTag::Bool));
    out_.WriteBool(*b);
  } else if (auto* s = std::get_if<std::string>(&v)) {
    out_.WriteU8(static_cast<uint8_t>(ArgTag::Text));
    out_.WriteString(*s);
  } else if (auto* o = std::get_if<Object*>(&v)) {
    out_.WriteU8(static_cast<uint8_t>(ArgTag::Object));
    Id(*o);
  } else {
    out_.WriteU8(static_cast<uint8_t>(ArgTag::None));
  }
}

void BinaryFieldWriter::Id(const Object* o) {
  const ObjectId id = ids_.IdOf(o);
  out_.WritePackedU32(id.object);
  out_.WritePackedU32(id.slot);
}

void BinaryFieldWriter::Handle(RefSlot& ref) { Id(ref.Get()); }

size_t BinaryFieldWriter::BeginList(size_t size, bool) {
  out_.WritePackedU32(static_cast<uint32_t>(size));
  return size;
}

bool BinaryFieldWriter::Member(const char*, bool present) {
  out_.WriteBool(present);
  return present;
}

// ---- reader ------------------------------------------------------------------------------------

void BinaryFieldReader::Fail(const std::string& message) {
  // The first message stands because it is nearest the cause: once the stream has failed, later
  // reads fail too and report here again.
  if (error_.empty()) error_ = message;
  in_.Fail();
}

// Like the other single-value reads, takes the value into a local and stores it only while the
// stream is good, so a failed read leaves the field as it was.
void BinaryFieldReader::Bool(bool& v) {
  const bool b = in_.ReadBool();
  if (Ok()) v = b;
  else Fail("expected a flag");
}

void BinaryFieldReader::Int(int32_t& v) {
  const uint32_t u = in_.ReadPackedU32();
  if (Ok()) v = UnZigZag(u);
  else Fail("expected a whole number");
}

void BinaryFieldReader::Int64(int64_t& v) {
  const uint64_t u = in_.ReadU64();
  if (Ok()) v = static_cast<int64_t>(u);
  else Fail("expected a whole number");
}

void BinaryFieldReader::Float(float& v) {
  const float f = in_.ReadFloat();
  if (Ok()) v = f;
  else Fail("expected a number");
}

void BinaryFieldReader::Double(double& v) {
  const uint64_t u = in_.ReadU64();
  if (Ok()) v = std::bit_cast<double>(u);
  else Fail("expected a number");
}

void BinaryFieldReader::String(std::string& v) {
  std::string s = in_.ReadString();
  if (Ok()) v = std::move(s);
  else Fail("expected a text");
}

// With three names, 0 to 2 pass and 3 or -1 fails; with an empty list of names any 32-bit number
// is accepted.
void BinaryFieldReader::Enum(int64_t& v, const std::vector<std::string>& names) {
  const int64_t u = UnZigZag(in_.ReadPackedU32());
  if (!Ok()) return Fail("expected an enumeration value");
  // A named enumeration takes only its named values; anything else is damage, not state.
  if (!names.empty() && (u < 0 || static_cast<size_t>(u) >= names.size()))
    return Fail("enumeration value " + std::to_string(u) + " out of range");
  v = u;
}

void BinaryFieldReader::Vec2(Vector2& v) {
  Vector2 r;
  r.x = in_.ReadFloat();
  r.y = in_.ReadFloat();
  if (Ok()) v = r;
  else Fail("expected two numbers");
}

void BinaryFieldReader::Vec3(Vector3& v) {
  Vector3 r;
  r.x = in_.ReadFloat();
  r.y = in_.ReadFloat();
  r.z = in_.ReadFloat();
  if (Ok()) v = r;
  else Fail("expected three numbers");
}

void BinaryFieldReader::Colour(Color& v) {
  Color r;
  r.r = in_.ReadFloat();
  r.g = in_.ReadFloat();
  r.b = in_.ReadFloat();
  r.a = in_.ReadFloat();
  if (Ok()) v = r;
  else Fail("expected four numbers");
}

void BinaryFieldReader::Rotation(Quaternion& v) {
  Quaternion q;
  q.x = in_.ReadFloat();
  q.y = in_.ReadFloat();
  q.z = in_.ReadFloat();
  q.w = in_.ReadFloat();
  if (Ok()) v = q;
  else Fail("expected four numbers");
}

void BinaryFieldReader::Message(MessageArg& v) {
  const uint8_t tag = in_.ReadU8();
  if (!Ok()) return Fail("expected a call argument");
  switch (static_cast<ArgTag>(tag)) {
    case ArgTag::None: v = std::monostate{}; return;
    case ArgTag::Int: {
      int32_t i = 0;
      Int(i);
      if (Ok()) v = static_cast<int>(i);
      return;
    }
    case ArgTag::Float: {
      float f = 0;
      Float(f);
      if (Ok()) v = f;
      return;
    }
    case ArgTag::Bool: {
      bool b = false;
      Bool(b);
      if (Ok()) v = b;
      return;
    }
    case ArgTag::Text: {
      std::string s;
      String(s);
      if (Ok()) v = std::move(s);
      return;
    }
    case ArgTag::Object: {
      ObjectId id;
      id.object = in_.ReadPackedU32();
      id.slot = in_.ReadPackedU32();
      if (Ok()) v = ids_.Find(id);
      else Fail("expected an object id");
      return;
    }
  }
  // Each known kind returns from its case, so only an unknown tag such as 6 gets here, and v keeps
  // its old value.
  Fail("unknown call argument kind " + std::to_string(tag));
}

void BinaryFieldReader::Handle(RefSlot& ref) {
  ObjectId id;
  id.object = in_.ReadPackedU32();
  id.slot = in_.ReadPackedU32();
  if (!Ok()) return Fail("expected an object id");
  // An id that names nothing sets the handle to null without failing. The check below works by
  // reading the handle back: a real object given to Set and null from Get reveals the wrong type.
  Object* o = ids_.Find(id);
  ref.Set(o);
  // An object that is there but of another type means the two sides disagree about the world.
  if (o && !ref.Get())
    Fail("object " + std::to_string(id.object) + "/" + std::to_string(id.slot) + " is of the wrong type");
}

// Returns the count from the stream, which for a list that is not fixed may differ from the size
// passed in. Each failure returns 0, so no elements are announced after it.
size_t BinaryFieldReader::BeginList(size_t size, bool fixed) {
  const uint32_t n = in_.ReadPackedU32();
  if (!Ok()) {
    Fail("expected a list length");
    return 0;
  }
  if (fixed && n != size) {
    Fail("expected a list of " + std::to_string(size) + ", got " + std::to_string(n));
    return 0;
  }
  // Every element takes at least one byte, so a count beyond what is left is damage; this keeps
  // a forged count from allocating without bound.
  if (n > in_.Remaining()) {
    Fail("list of " + std::to_string(n) + " longer than the input");
    return 0;
  }
  return n;
}

// The flag passed in is ignored, since the stream says whether the member is there. A failed read
// counts as absent.
bool BinaryFieldReader::Member(const char*, bool) {
  bool present = false;
  Bool(present);
  return Ok() && present;
}

// ---- hash --------------------------------------------------------------------------------------

void StateHasher::U64(uint64_t v) {
  // Feeds the low byte first by shifting, not by reading memory, so the hash does not depend on
  // the machine's byte order.
  for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<uint8_t>(v >> shift));
}
void StateHasher::Float(float& v) { U64(std::bit_cast<uint32_t>(v)); }
void StateHasher::Double(double& v) { U64(std::bit_cast<uint64_t>(v)); }
void StateHasher::String(std::string& v) {
  // The length goes in first to keep neighbouring texts apart: without it "ab", "c" and "a", "bc"
  // would feed the same bytes.
  U64(v.size());
  for (char ch : v) Byte(static_cast<uint8_t>(ch));
}
void StateHasher::Vec2(Vector2& v) {
  Float(v.x);
  Float(v.y);
}
void StateHasher::Vec3(Vector3& v) {
  Float(v.x);
  Float(v.y);
  Float(v.z);
}
void StateHasher::Colour(Color& v) {
  Float(v.r);
  Float(v.g);
  Float(v.b);
  Float(v.a);
}
void StateHasher::Rotation(Quaternion& v) {
  Float(v.x);
  Float(v.y);
  Float(v.z);
  Float(v.w);
}
void StateHasher::Message(MessageArg& v) {
  // The index goes in first because payloads can coincide: an int 0 and a null object both feed
  // eight zero bytes.
  Byte(static_cast<uint8_t>(v.index()));
  if (auto* i = std::get_if<int>(&v)) Int(*i);
  else if (auto* f = std::get_if<float>(&v)) Float(*f);
  else if (auto* b = std::get_if<bool>(&v)) Bool(*b);
  else if (auto* s = std::get_if<std::string>(&v)) String(*s);
  else if (auto* o = std::get_if<Object*>(&v)) Id(*o);
}
void StateHasher::Id(const Object* o) {
  const ObjectId id = ids_.IdOf(o);
  // Object 12, slot 2 becomes 12 in the upper 32 bits and 2 in the lower. Ids stand in for
  // pointers, whose values differ from run to run.
  U64((static_cast<uint64_t>(id.object) << 32) | id.slot);
}
size_t StateHasher::BeginList(size_t size, bool) {
  U64(size);
  return size;
}
bool StateHasher::Member(const char*, bool present) {
  Byte(present ? 1 : 0);
  return present;
}

// ---- whole components and worlds ---------------------------------------------------------------

namespace {
template <class F>
void ForFields(Component& c, FieldKinds kinds, F&& f) {
  const TypeInfo* t = c.typeInfo();
  if (!t) return;
  for (const FieldInfo& field : t->fields)
    if (kinds & FieldKindBit(field.kind)) f(field);
}
}  // namespace

// Writes the values back to back with no field names or count, so they can be read only with the
// same kinds and the same field table.
void WriteComponentState(Component& c, BinaryWriter& out, const ObjectIds& ids, FieldKinds kinds) {
  BinaryFieldWriter w(out, ids);
  ForFields(c, kinds, [&](const FieldInfo& field) { field.visit(c, w); });
}

// Stops at the first field that fails. Fields read before it keep their new values, so after a
// false result the component may be partly updated.
bool ReadComponentState(Component& c, BinaryReader& in, const ObjectIds& ids, std::string& error, FieldKinds kinds) {
  BinaryFieldReader r(in, ids);
  const TypeInfo* t = c.typeInfo();
  if (t)
    for (const FieldInfo& field : t->fields) {
      if (!(kinds & FieldKindBit(field.kind))) continue;
      field.visit(c, r);
      if (r.failed()) {
        // Gives messages such as "Character.lives: expected a whole number". The fallback text
        // covers a stream that failed without a message from the reader.
        error = t->name + "." + field.name + ": " + (r.error().empty() ? "input ends early" : r.error());
        return false;
      }
    }
  return true;
}

uint64_t HashComponentState(Component& c, const ObjectIds& ids, FieldKinds kinds) {
  StateHasher h(ids);
  ForFields(c, kinds, [&](const FieldInfo& field) { field.visit(c, h); });
  return h.value();
}

namespace {
struct StaticStateEntry {
  std::string owner, name;
  std::function<void(FieldVisitor&)> visit;
};
// A static inside the function is built on first use, so registrations made while other files'
// statics are being initialised find it ready.
std::vector<StaticStateEntry>& StaticState() {
  static std::vector<StaticStateEntry> entries;
  return entries;
}
}  // namespace

StaticStateFields RegisterStaticState(const std::string& owner) {
  // Drops the owner's old entries first, so registering again does not list a field twice. The new
  // ones go to the end, which changes the order in which HashWorldState takes the values;
  // processes that compare hashes need the same registration order.
  std::erase_if(StaticState(), [&](const StaticStateEntry& e) { return e.owner == owner; });
  return StaticStateFields(owner);
}

void StaticStateFields::Add(const char* name, std::function<void(FieldVisitor&)> visit) {
  StaticState().push_back({owner_, name, std::move(visit)});
}

uint64_t HashWorldState(const World& world) {
  WorldObjectIds ids(world);
  StateHasher h(ids);
  World& w = const_cast<World&>(world);  // the walk only reads
  int64_t frame = w.clock().frameCount;
  h.Int64(frame);
  double time = w.clock().time;
  h.Double(time);
  h.U64(w.random().Position());
  world.ForEachObject([&](GameObject& o) {
    // An object marked for destruction counts as gone, even while the world still lists it.
    if (o.destroyRequested()) return;
    h.U64(o.serial());
    h.String(o.name);
    h.String(o.tag);
    h.Int(o.layer);
    h.Byte(o.activeSelf() ? 1 : 0);
    Vector3 p = o.transform().localPosition();
    Quaternion q = o.transform().localRotation();
    Vector3 s = o.transform().localScale();
    h.Vec3(p);
    h.Rotation(q);
    h.Vec3(s);
    for (const auto& c : o.components()) {
      // A component without type info has no fields to hash, but still counts through the "?" and
      // its enabled flag.
      std::string type = c->typeInfo() ? c->typeInfo()->name : std::string("?");
      h.String(type);
      h.Byte(c->enabled() ? 1 : 0);
      ForFields(*c, kStateFields, [&](const FieldInfo& field) { field.visit(*c, h); });
    }
  });
  // Only the values go in, in registration order, not the owner or field names.
  for (const StaticStateEntry& e : StaticState()) e.visit(h);
  return h.value();
}

// Unlike HashWorldState, also lists objects marked for destruction and presentation fields, so two
// dumps may differ while the hashes agree.
std::string DumpWorld(const World& world) {
  std::string out;
  world.ForEachObject([&](GameObject& o) {
    std::string path = o.name;
    for (Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    const std::string head = path + "[" + std::to_string(o.serial()) + "]";
    out += head + (o.activeSelf() ? "" : " (inactive)") + "\n";
    for (const auto& c : o.components()) {
      const TypeInfo* t = c->typeInfo();
      const std::string type = t ? t->name : std::string("?");
      if (!c->enabled()) out += head + "/" + type + " (disabled)\n";
      ForFields(*c, kAllFields, [&](const FieldInfo& field) {
        out += head + "/" + type + "." + field.name + " = " + WriteField(field, *c).dump() + "\n";
      });
    }
  });
  for (const StaticStateEntry& e : StaticState()) {
    JsonFieldWriter w;
    e.visit(w);
    out += e.owner + "." + e.name + " = " + w.Take().dump() + "\n";
  }
  return out;
}

}  // namespace engine
