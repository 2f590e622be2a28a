#include "engine/net/NetMessage.h"

#include <bit>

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

bool FinishMessage(BinaryWriter& w) {
  if (w.Size() < 4 || w.Size() - 2 > 32767) return false;
  w.PatchU16(0, static_cast<uint16_t>(w.Size() - 2));
  return true;
}

std::optional<MessageKind> ReadMessageHeader(BinaryReader& r) {
  const size_t total = r.Remaining();
  const int16_t size = r.ReadI16();
  const int16_t kind = r.ReadI16();
  if (!r.Ok() || size < 2 || static_cast<size_t>(size) != total - 2) {
    r.Fail();
    return std::nullopt;
  }
  return static_cast<MessageKind>(kind);
}

void WriteVector3(BinaryWriter& w, const Vector3& v) {
  w.WriteFloat(v.x);
  w.WriteFloat(v.y);
  w.WriteFloat(v.z);
}

Vector3 ReadVector3(BinaryReader& r) {
  Vector3 v;
  v.x = r.ReadFloat();
  v.y = r.ReadFloat();
  v.z = r.ReadFloat();
  return v;
}

void WriteRotation(BinaryWriter& w, const Quaternion& q) {
  w.WriteFloat(q.x);
  w.WriteFloat(q.y);
  w.WriteFloat(q.z);
  w.WriteFloat(q.w);
}

Quaternion ReadRotation(BinaryReader& r) {
  const float x = r.ReadFloat();
  const float y = r.ReadFloat();
  const float z = r.ReadFloat();
  const float w = r.ReadFloat();
  return Quaternion(w, x, y, z);
}

void WriteColor(BinaryWriter& w, const Color& c) {
  w.WriteFloat(c.r);
  w.WriteFloat(c.g);
  w.WriteFloat(c.b);
  w.WriteFloat(c.a);
}

Color ReadColor(BinaryReader& r) {
  Color c;
  c.r = r.ReadFloat();
  c.g = r.ReadFloat();
  c.b = r.ReadFloat();
  c.a = r.ReadFloat();
  return c;
}

void WritePackedInt(BinaryWriter& w, int32_t v) { w.WritePackedU32(std::bit_cast<uint32_t>(v)); }
int32_t ReadPackedInt(BinaryReader& r) { return std::bit_cast<int32_t>(r.ReadPackedU32()); }

void WriteNetId(BinaryWriter& w, NetId id) { w.WritePackedU32(id); }
NetId ReadNetId(BinaryReader& r) { return r.ReadPackedU32(); }

}  // namespace engine
