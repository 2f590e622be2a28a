// The fourteen messages of the network battle: for each its class, name, kind, id and argument
// list, with one writer of its envelope and one reader of its arguments. The behaviours send and
// receive only through these, so the byte layout lives in this one place.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/BinaryStream.h"
#include "engine/core/Math.h"
#include "engine/core/Log.h"
#include "engine/net/NetMessage.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkModule.h"

namespace game {

/// An argument that names a networked object; the receiver looks up its own copy (or none).
struct ObjectRef {
  engine::NetId id = 0;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

namespace netarg {
void Write(engine::BinaryWriter& w, const engine::Vector3& v);
void Write(engine::BinaryWriter& w, int32_t v);
void Write(engine::BinaryWriter& w, const std::string& v);
void Write(engine::BinaryWriter& w, ObjectRef v);
void Write(engine::BinaryWriter& w, const engine::Color& v);
void Write(engine::BinaryWriter& w, const engine::Quaternion& v);
void Write(engine::BinaryWriter& w, bool v);
void Write(engine::BinaryWriter& w, float v);
void Read(engine::BinaryReader& r, engine::Vector3& v);
void Read(engine::BinaryReader& r, int32_t& v);
void Read(engine::BinaryReader& r, std::string& v);
void Read(engine::BinaryReader& r, ObjectRef& v);
void Read(engine::BinaryReader& r, engine::Color& v);
void Read(engine::BinaryReader& r, engine::Quaternion& v);
void Read(engine::BinaryReader& r, bool& v);
void Read(engine::BinaryReader& r, float& v);
}  // namespace netarg

template <class... A>
struct NetMessageDef {
  const char* className;
  const char* name;
  engine::MessageKind kind;
  uint32_t id;

  /// The envelope with its arguments; the layer fills in the size slot when it sends.
  void Write(engine::BinaryWriter& w, engine::NetId sender, const A&... args) const {
    engine::BeginEnvelope(w, kind, id, sender);
    (netarg::Write(w, args), ...);
  }
  /// The arguments after the envelope's sender, or none when they are short, bad or followed by more.
  std::optional<std::tuple<A...>> Read(engine::BinaryReader& r) const {
    std::tuple<A...> args;
    std::apply([&](auto&... a) { (netarg::Read(r, a), ...); }, args);
    if (!r.AtEnd()) return std::nullopt;
    return args;
  }
};

template <class... A>
constexpr NetMessageDef<A...> Def(const char* cls, engine::MessageKind kind, const char* name) {
  return {cls, name, kind, engine::MessageId(cls, kind, name)};
}

namespace msg {
using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using std::string;
constexpr auto kCmd = engine::MessageKind::Command;
constexpr auto kRpc = engine::MessageKind::RemoteCall;
constexpr const char* kManager = "GameManagerMultiplayer";
constexpr const char* kArmy = "CharacterManagerMultiplayer";
constexpr const char* kSoldier = "CharacterMultiplayer";
constexpr const char* kArcher = "ArcherMultiplayer";

inline constexpr auto CmdSpawnUnit = Def<Vector3, int32_t>(kArmy, kCmd, "CmdSpawnUnit");
inline constexpr auto CmdSpawnExplosion = Def<Vector3>(kArmy, kCmd, "CmdSpawnExplosion");
inline constexpr auto CmdEnemyUnitKilled = Def<string, string>(kArmy, kCmd, "CmdEnemyUnitKilled");
inline constexpr auto RpcAddTags = Def<ObjectRef, string, string, string, Color>(kArmy, kRpc, "RpcAddTags");
inline constexpr auto RpcEnemyUnitKilled = Def<string, string>(kArmy, kRpc, "RpcEnemyUnitKilled");
inline constexpr auto CmdGoToClickedPosition = Def<Vector3>(kSoldier, kCmd, "CmdGoToClickedPosition");
inline constexpr auto RpcSetClosestCastle = Def<Vector3, int32_t>(kSoldier, kRpc, "RpcSetClosestCastle");
inline constexpr auto RpcSetCurrentTarget = Def<ObjectRef>(kSoldier, kRpc, "RpcSetCurrentTarget");
inline constexpr auto RpcChangeDestination = Def<int32_t>(kSoldier, kRpc, "RpcChangeDestination");
inline constexpr auto RpcSetAnimation = Def<string, bool>(kSoldier, kRpc, "RpcSetAnimation");
inline constexpr auto RpcResumeAgent = Def<>(kSoldier, kRpc, "RpcResumeAgent");
inline constexpr auto RpcEndBattle = Def<float, float, float, int32_t, int32_t>(kManager, kRpc, "RpcEndBattle");
inline constexpr auto CmdShoot = Def<Quaternion>(kArcher, kCmd, "CmdShoot");
inline constexpr auto RpcAssignArrow = Def<ObjectRef>(kArcher, kRpc, "RpcAssignArrow");
}  // namespace msg

/// Registers the receive handler of `def` for behaviour B: it reads the arguments and, when they
/// are whole, runs `body(B&, args...)` on the addressed copy.
template <class B, class... A, class F>
void RegisterMessage(const NetMessageDef<A...>& def, F body) {
  engine::NetMessageHandler h = [def, body](engine::NetworkBehaviour& b, engine::BinaryReader& r) {
    auto args = def.Read(r);
    if (!args) return false;
    std::apply([&](auto&... a) { body(static_cast<B&>(b), a...); }, *args);
    return true;
  };
  auto& reg = engine::NetMessageRegistry::Instance();
  if (def.kind == engine::MessageKind::Command) reg.RegisterCommand(def.className, def.id, def.name, std::move(h));
  else reg.RegisterRpc(def.className, def.id, def.name, std::move(h));
}

/// Sends a command: with no client on this machine it logs and stops; on the host's copy it runs
/// `body` at once without a message; otherwise it sends the envelope to the host.
template <class... A, class F>
void CallCommand(engine::NetworkBehaviour& self, const NetMessageDef<A...>& def, F body, const A&... args) {
  if (!self.isClient()) {
    engine::Debug::LogError(std::string("Command function ") + def.name + " called on server.");
    return;
  }
  if (self.isServer()) {
    body();
    return;
  }
  engine::BinaryWriter w;
  def.Write(w, self.netId(), args...);
  self.SendCommandInternal(w, 0, def.name);
}

/// Sends a remote call to every copy (the host's own on its next frame); only a host may.
template <class... A>
void CallRpc(engine::NetworkBehaviour& self, const NetMessageDef<A...>& def, const A&... args) {
  if (!self.net() || !self.net()->serverActive()) {
    engine::Debug::LogError(std::string("RPC Function ") + def.name + " called on client.");
    return;
  }
  engine::BinaryWriter w;
  def.Write(w, self.netId(), args...);
  self.SendRpcInternal(w, 0, def.name);
}

}  // namespace game
