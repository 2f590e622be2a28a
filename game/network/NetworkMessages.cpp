/*
 * Encodes and decodes the argument types that battle messages carry, with a Write and a Read
 * overload for each. NetMessageDef picks the overload by argument type and calls them in argument
 * order, adding nothing between the values. Each pair must therefore agree on its encoding, and a
 * change to one side needs the same change on the other.
 */
#include "game/network/NetworkMessages.h"

#include "engine/core/StateCodec.h"

namespace game::netarg {

void Write(engine::BinaryWriter& w, const engine::Vector3& v) { engine::WriteVector3(w, v); }
void Write(engine::BinaryWriter& w, int32_t v) { engine::WritePackedInt(w, v); }
void Write(engine::BinaryWriter& w, const std::string& v) {
  // String gets a local copy, so the caller's const argument stays untouched.
  std::string c = v;
  engine::BinaryFieldWriter(w, engine::PlainValues()).String(c);
}
void Write(engine::BinaryWriter& w, ObjectRef v) { engine::WriteNetId(w, v.id); }
void Write(engine::BinaryWriter& w, const engine::Color& v) { engine::WriteColor(w, v); }
void Write(engine::BinaryWriter& w, const engine::Quaternion& v) { engine::WriteRotation(w, v); }
// Arguments arrive already typed by the message definition, so text is a std::string by now and
// cannot land in this overload as a bare char pointer would.
void Write(engine::BinaryWriter& w, bool v) { engine::BinaryFieldWriter(w, engine::PlainValues()).Bool(v); }
void Write(engine::BinaryWriter& w, float v) { engine::BinaryFieldWriter(w, engine::PlainValues()).Float(v); }

void Read(engine::BinaryReader& r, engine::Vector3& v) { v = engine::ReadVector3(r); }
void Read(engine::BinaryReader& r, int32_t& v) { v = engine::ReadPackedInt(r); }
void Read(engine::BinaryReader& r, std::string& v) { engine::BinaryFieldReader(r, engine::PlainValues()).String(v); }
void Read(engine::BinaryReader& r, ObjectRef& v) { v.id = engine::ReadNetId(r); }
void Read(engine::BinaryReader& r, engine::Color& v) { v = engine::ReadColor(r); }
void Read(engine::BinaryReader& r, engine::Quaternion& v) { v = engine::ReadRotation(r); }
void Read(engine::BinaryReader& r, bool& v) { engine::BinaryFieldReader(r, engine::PlainValues()).Bool(v); }
void Read(engine::BinaryReader& r, float& v) { engine::BinaryFieldReader(r, engine::PlainValues()).Float(v); }

}  // namespace game::netarg
