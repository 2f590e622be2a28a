// The byte form of every message between host and client. Each message is one transport message
// that opens with a 16-bit size slot (the byte count after the slot) and a 16-bit kind. Commands
// and remote calls then carry the message id, the sending object's network id and their arguments;
// the layer's own kinds carry what the session needs (handshake, spawns, destroys, state).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/BinaryStream.h"
#include "engine/core/Math.h"

namespace engine {

/// The network instance id of a spawned object; 0 names no object. Ids are never reused in a session.
using NetId = uint32_t;

enum class MessageKind : int16_t {
  RemoteCall = 2,
  Command = 5,
  // The layer's own messages.
  Hello = 20,      ///< client to host: the protocol tag
  Welcome = 21,    ///< host to client: the session is open
  Ready = 22,      ///< client to host: send me the world
  AddPlayer = 23,  ///< client to host: create my player object
  Spawn = 24,      ///< host to client: create a copy of an object
  Destroy = 25,    ///< host to client: remove the copy
  State = 26,      ///< host to client: synchronized state of one object
};

/// The id of a command or remote call: h = 31 h + c over "Class:Cmd:Name" or "Class:Rpc:Name",
/// kept to 32 bits.
constexpr uint32_t MessageId(std::string_view text, uint32_t h = 0) {
  for (char c : text) h = 31u * h + static_cast<uint8_t>(c);
  return h;
}
/// The same over the parts: class name, the kind's word and the message name.
constexpr uint32_t MessageId(std::string_view className, MessageKind kind, std::string_view name) {
  uint32_t h = MessageId(className);
  h = MessageId(kind == MessageKind::Command ? ":Cmd:" : ":Rpc:", h);
  return MessageId(name, h);
}

/// Starts a message: the size slot (0 until Finish) and the kind.
void BeginMessage(BinaryWriter& w, MessageKind kind);
/// Starts a command or remote call envelope.
void BeginEnvelope(BinaryWriter& w, MessageKind kind, uint32_t messageId, NetId sender);
/// Fills the size slot; false when the message is too long for it (it must not be sent).
bool FinishMessage(BinaryWriter& w);

/// Reads the size slot and kind, checking that the slot matches the bytes that follow.
std::optional<MessageKind> ReadMessageHeader(BinaryReader& r);

class ObjectIds;
/// The id map for values in which no object travels (vectors, rotations, colours, flags).
const ObjectIds& PlainValues();

// Argument forms shared by both ends: the byte form of reflected state (BinaryFieldWriter).
void WriteVector3(BinaryWriter& w, const Vector3& v);
Vector3 ReadVector3(BinaryReader& r);
void WriteRotation(BinaryWriter& w, const Quaternion& q);  ///< x, y, z, w
Quaternion ReadRotation(BinaryReader& r);
void WriteColor(BinaryWriter& w, const Color& c);
Color ReadColor(BinaryReader& r);
/// The game's signed value in the packed unsigned form.
void WritePackedInt(BinaryWriter& w, int32_t v);
int32_t ReadPackedInt(BinaryReader& r);
/// Network ids and object references: the packed form; 0 is none.
void WriteNetId(BinaryWriter& w, NetId id);
NetId ReadNetId(BinaryReader& r);

}  // namespace engine
