/*
 * Builds and checks the header that opens a message, and writes argument values in the byte form
 * of reflected state. A sender calls BeginMessage or BeginEnvelope, appends its arguments and ends
 * with FinishMessage, because the size is known only then. A receiver calls ReadMessageHeader
 * first and then reads the values in the order they were written.
 */
#include "engine/net/NetMessage.h"

#include <bit>

#include "engine/core/StateCodec.h"

namespace engine {

void BeginMessage(BinaryWriter& w, MessageKind kind) {
  w.WriteI16(0);
  w.WriteI16(static_cast<int16_t>(kind));
}

void BeginEnvelope(BinaryWriter& w, MessageKind kind, uint32_t messageId, NetId sender) {
  BeginMessage(w, kind);
  w.WritePackedU32(messageId);
  WriteNetId(w, sender);
}

// The slot counts the bytes after itself, so a bare 4-byte header stores 2. The upper limit is the
// largest positive number that ReadI16 can give back on the other side.
bool FinishMessage(BinaryWriter& w) {
  if (w.Size() < 4 || w.Size() - 2 > 32767) return false;
  w.PatchU16(0, static_cast<uint16_t>(w.Size() - 2));
  return true;
}

std::optional<MessageKind> ReadMessageHeader(BinaryReader& r) {
  const size_t total = r.Remaining();
  const int16_t size = r.ReadI16();
  const int16_t kind = r.ReadI16();
  // Ok is tested first, because with fewer than 2 bytes total - 2 would wrap round. A size below 2
  // could not even hold the kind.
  if (!r.Ok() || size < 2 || static_cast<size_t>(size) != total - 2) {
    r.Fail();
    return std::nullopt;
  }
  return static_cast<MessageKind>(kind);
}

const ObjectIds& PlainValues() {
  // No object crosses as one of these values: network ids travel as numbers of their own.
  class None final : public ObjectIds {
   public:
    ObjectId IdOf(const Object*) const override { return {}; }
    Object* Find(ObjectId) const override { return nullptr; }
  };
  static const None none;
  return none;
}

// Vectors, rotations and colours in the byte form of reflected state.
void WriteVector3(BinaryWriter& w, const Vector3& v) {
  Vector3 c = v;
  BinaryFieldWriter(w, PlainValues()).Vec3(c);
}
Vector3 ReadVector3(BinaryReader& r) {
  Vector3 v(0);
  BinaryFieldReader(r, PlainValues()).Vec3(v);
  return v;
}
void WriteRotation(BinaryWriter& w, const Quaternion& q) {
  Quaternion c = q;
  BinaryFieldWriter(w, PlainValues()).Rotation(c);
}
Quaternion ReadRotation(BinaryReader& r) {
  Quaternion q(1, 0, 0, 0);
  BinaryFieldReader(r, PlainValues()).Rotation(q);
  return q;
}
void WriteColor(BinaryWriter& w, const Color& c) {
  Color v = c;
  BinaryFieldWriter(w, PlainValues()).Colour(v);
}
Color ReadColor(BinaryReader& r) {
  Color c(0, 0, 0, 0);
  BinaryFieldReader(r, PlainValues()).Colour(c);
  return c;
}

// The bits are kept as they are, so -1 travels as 4294967295 and comes back as -1.
void WritePackedInt(BinaryWriter& w, int32_t v) { w.WritePackedU32(std::bit_cast<uint32_t>(v)); }
int32_t ReadPackedInt(BinaryReader& r) { return std::bit_cast<int32_t>(r.ReadPackedU32()); }

void WriteNetId(BinaryWriter& w, NetId id) { w.WritePackedU32(id); }
NetId ReadNetId(BinaryReader& r) { return r.ReadPackedU32(); }

}  // namespace engine
