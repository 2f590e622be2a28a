/*
 * Runs the session on either side of the connection. FrameBegin delivers the calls the host queued
 * for itself and then the transport's events, which pass through HandleEvent and Receive to the
 * host's or the client's switch; FrameEnd sends changed state and flushes. A client says Hello,
 * gets Welcome, then sends Ready and AddPlayer, and flags on its Connection let the host refuse
 * these out of turn. Objects are kept in objects_ under their network id, entered by Spawn on the
 * host and by ReadSpawn on the client. Dispatch checks commands and remote calls before their
 * registered handler runs.
 */
#include "engine/net/NetworkModule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"

namespace engine {

namespace {

// No text of the game is longer; a longer one is garbage.
constexpr uint32_t kMaxMessageString = 1024;

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", v);
  return buf;
}

// NaN and infinity fit in a float's bytes like any other value, and one of them in a position
// would spread through later maths.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The order of this list is part of the protocol. Spawn and state messages hold the behaviours'
// data one after another with no marker between them, so both ends must walk their copies in the
// same order.
std::vector<NetworkBehaviour*> BehavioursOf(const NetworkIdentity& identity) {
  return identity.gameObject().GetComponentsInChildren<NetworkBehaviour>(true);
}

}  // namespace

// ---- registry ------------------------------------------------------------------------------

NetMessageRegistry& NetMessageRegistry::Instance() {
  // Built on first use, so code that registers during static initialisation finds it ready
  // whatever the order of files.
  static NetMessageRegistry registry;
  return registry;
}

void NetMessageRegistry::RegisterCommand(const std::string& className, uint32_t id, const std::string& name,
                                         NetMessageHandler h) {
  // Commands and remote calls share one table keyed by id, and a later registration under the same
  // id replaces the earlier one.
  messages_[id] = {className, name, MessageKind::Command, std::move(h)};
}

void NetMessageRegistry::RegisterRpc(const std::string& className, uint32_t id, const std::string& name,
                                     NetMessageHandler h) {
  messages_[id] = {className, name, MessageKind::RemoteCall, std::move(h)};
}

void NetMessageRegistry::RegisterClassName(const std::string& className, int channel) {
  classes_[className] = channel;
}

const NetMessageInfo* NetMessageRegistry::Find(uint32_t id) const {
  auto it = messages_.find(id);
  return it == messages_.end() ? nullptr : &it->second;
}

bool NetMessageRegistry::IsRegisteredClass(std::string_view className) const {
  return classes_.find(className) != classes_.end();
}

// ---- session -------------------------------------------------------------------------------

bool NetworkModule::StartHost(std::unique_ptr<Transport> transport) {
  // A running session must be stopped before another starts. On refusal the transport is destroyed
  // together with the parameter.
  if (server_ || client_ || !transport) return false;
  transport_ = std::move(transport);
  // The host is a client of its own session too, which is why code that means a pure client also
  // tests that server_ is false.
  server_ = client_ = connected_ = true;
  lastSync_ = world_.clock().unscaledTime;
  Debug::Log("Hosting a network battle.");
  // Needs server_ to be set already, because Spawn refuses to work without it.
  AddPlayer(kLocalConnection);
  return true;
}

bool NetworkModule::StartClient(std::unique_ptr<Transport> transport) {
  if (server_ || client_ || !transport) return false;
  transport_ = std::move(transport);
  client_ = true;
  connected_ = false;
  return true;
}

void NetworkModule::Stop() {
  if (!server_ && !client_) return;
  // A null transport_ is also how FrameBegin notices that a handler has ended the session and
  // stops handing out the remaining events.
  transport_.reset();
  if (server_) Debug::Log("Stopped hosting.");
  server_ = client_ = connected_ = false;
  connections_.clear();
  localRpcs_.clear();
}

void NetworkModule::Shutdown() { Stop(); }

// Counts the connections whose Hello was accepted, not those that are merely open.
int NetworkModule::remoteConnectionCount() const {
  return static_cast<int>(std::count_if(connections_.begin(), connections_.end(),
                                        [](const Connection& c) { return c.hello; }));
}

NetworkModule::Connection* NetworkModule::FindConnection(ConnectionId c) {
  for (auto& conn : connections_)
    if (conn.id == c) return &conn;
  return nullptr;
}

int NetworkModule::RegistryIndex(const std::string& assetId) const {
  auto it = std::find(registry_.begin(), registry_.end(), assetId);
  return it == registry_.end() ? -1 : static_cast<int>(it - registry_.begin());
}

// ---- frame ---------------------------------------------------------------------------------

void NetworkModule::FrameBegin() {
  if (server_ && !localRpcs_.empty()) {
    // Calls sent during this delivery belong to the next frame.
    auto pending = std::move(localRpcs_);
    // A moved-from container is valid but its contents are unspecified, so it is emptied before
    // handlers add to it.
    localRpcs_.clear();
    for (const auto& bytes : pending) {
      // The queued bytes are a finished message with its header, so the host's own call goes
      // through the same checks in Dispatch as one from the network.
      BinaryReader r(bytes, kMaxMessageString);
      if (auto kind = ReadMessageHeader(r); kind == MessageKind::RemoteCall) Dispatch(kLocalConnection, r, *kind);
    }
  }
  if (!transport_) return;
  std::vector<TransportEvent> events;
  transport_->Poll(events, kMaxEventsPerFrame);
  for (auto& e : events) {
    HandleEvent(e);
    if (!transport_) break;  // the session ended inside a handler
  }
}

void NetworkModule::FrameEnd() {
  if (server_ && world_.clock().unscaledTime - lastSync_ >= syncInterval) {
    // Takes the current time instead of adding the interval, so a long frame is followed by one
    // copy of state and not by several catching up.
    lastSync_ = world_.clock().unscaledTime;
    SyncState();
  }
  if (transport_) transport_->Flush();
}

void NetworkModule::HandleEvent(TransportEvent& e) {
  switch (e.kind) {
    case TransportEvent::Kind::Connected:
      OnConnected(e.connection);
      break;
    case TransportEvent::Kind::Disconnected:
      OnDisconnected(e.connection);
      break;
    case TransportEvent::Kind::Data:
      Receive(e.connection, e.data);
      break;
  }
}

// On a pure client this event means the host was reached, and Hello is the first thing to send. On
// the host it means a newcomer, who is admitted only while the list is empty: one remote peer plus
// the host's own player makes two.
void NetworkModule::OnConnected(ConnectionId c) {
  if (client_ && !server_) {
    BinaryWriter w;
    BeginMessage(w, MessageKind::Hello);
    w.WriteString(kProtocolTag);
    FinishMessage(w);
    SendTo(c, w.Bytes());
    return;
  }
  if (!connections_.empty()) {
    Debug::LogWarning("Connection " + std::to_string(c) + " refused: the battle already has two players.");
    transport_->Disconnect(c);
    return;
  }
  connections_.push_back({c});
  Debug::Log("Connection " + std::to_string(c) + " opened.");
}

void NetworkModule::OnDisconnected(ConnectionId c) {
  if (server_) {
    auto it = std::find_if(connections_.begin(), connections_.end(), [&](const Connection& x) { return x.id == c; });
    // A connection that was refused never entered the list, so its disconnect ends here.
    if (it == connections_.end()) return;
    // Erased before its objects are destroyed, so the Destroy messages that result are not sent to
    // the peer that has left.
    connections_.erase(it);
    Debug::Log("Connection " + std::to_string(c) + " closed; its objects are removed.");
    for (auto& [id, ref] : objects_)
      if (NetworkIdentity* identity = ref.Get(); identity && identity->owner_ == c) world_.Destroy(&identity->gameObject());
    return;
  }
  Debug::Log("Disconnected from the host.");
  connected_ = false;
  client_ = false;
  // What the host decided is gone with it; only this player's own object stays.
  for (auto& [id, ref] : objects_)
    if (NetworkIdentity* identity = ref.Get(); identity && !identity->localPlayer_) world_.Destroy(&identity->gameObject());
  transport_.reset();
}

// ---- receiving -----------------------------------------------------------------------------

void NetworkModule::Refuse(ConnectionId from, const std::string& why) {
  Debug::LogWarning(why);
  if (!server_ || from <= 0) return;
  Connection* c = FindConnection(from);
  if (!c || ++c->strikes < maxStrikes) return;
  Debug::LogWarning("Closing connection " + std::to_string(from) + ": too many bad messages.");
  c->strikes = -1000000;  // one close is enough
  if (transport_) transport_->Disconnect(from);
}

void NetworkModule::Receive(ConnectionId from, std::span<const uint8_t> bytes) {
  BinaryReader r(bytes, kMaxMessageString);
  auto kind = ReadMessageHeader(r);
  if (!kind) {
    Refuse(from, "Dropped a malformed message of " + std::to_string(bytes.size()) + " bytes from connection " +
                     std::to_string(from) + ".");
    return;
  }
  // A host has client_ set as well, so server_ has to be tested first.
  if (server_) ReceiveOnHost(from, r, *kind);
  else if (client_) ReceiveOnClient(r, *kind);
}

void NetworkModule::ReceiveOnHost(ConnectionId from, BinaryReader& r, MessageKind kind) {
  Connection* c = FindConnection(from);
  // A peer that was turned away has no entry, so anything it still sends is ignored without a
  // strike.
  if (!c) return;
  const std::string who = "connection " + std::to_string(from);
  switch (kind) {
    case MessageKind::Hello: {
      const std::string tag = r.ReadString();
      // Bytes left over after a correct tag fail the test too. A wrong Hello closes the connection
      // at once instead of counting a strike.
      if (!r.AtEnd() || tag != kProtocolTag) {
        Debug::LogWarning("Connection " + std::to_string(from) + " refused: it does not speak the battle protocol.");
        transport_->Disconnect(from);
        return;
      }
      if (c->hello) return Refuse(from, "Dropped a second hello from " + who + ".");
      c->hello = true;
      SendSimple(from, MessageKind::Welcome);
      return;
    }
    case MessageKind::Ready:
      if (!c->hello || c->ready || !r.AtEnd()) return Refuse(from, "Dropped an out-of-turn ready from " + who + ".");
      // Objects that already exist are sent by the loop below, and later ones by Spawn, which
      // looks at this flag, so the client is sent each object once.
      c->ready = true;
      for (auto& [id, ref] : objects_)
        if (NetworkIdentity* identity = ref.Get()) SendSpawn(from, *identity);
      return;
    case MessageKind::AddPlayer:
      if (!c->ready || c->hasPlayer || !r.AtEnd())
        return Refuse(from, "Dropped an out-of-turn add-player from " + who + ".");
      // Set before the attempt and kept whatever its outcome, so one connection cannot ask for a
      // second player.
      c->hasPlayer = true;
      AddPlayer(from);
      return;
    case MessageKind::Command:
      if (!c->ready) return Refuse(from, "Dropped a command from " + who + " before its handshake.");
      Dispatch(from, r, kind);
      return;
    case MessageKind::RemoteCall:
      return Refuse(from, "Dropped a remote call from " + who + ": only the host sends remote calls.");
    case MessageKind::Welcome:
    case MessageKind::Spawn:
    case MessageKind::Destroy:
    case MessageKind::State:
      return Refuse(from, "Dropped host traffic from " + who + ": only the host spawns, destroys and sends state.");
  }
  // ReadMessageHeader casts the number without checking it, so a value that matches no enumerator
  // passes the switch and ends here.
  Refuse(from, "Dropped a message of unknown kind " + std::to_string(static_cast<int>(kind)) + " from " + who + ".");
}

void NetworkModule::ReceiveOnClient(BinaryReader& r, MessageKind kind) {
  switch (kind) {
    case MessageKind::Welcome:
      if (connected_ || !r.AtEnd()) return Refuse(1, "Dropped an out-of-turn welcome from the host.");
      connected_ = true;
      Debug::Log("Joined the network battle.");
      // Both go out without waiting for an answer. The channel is ordered, so the host handles
      // Ready, and sends the existing objects, before it creates this client's player.
      SendSimple(1, MessageKind::Ready);
      SendSimple(1, MessageKind::AddPlayer);
      return;
    case MessageKind::Spawn:
      return ReadSpawn(r);
    case MessageKind::Destroy:
      return ReadDestroy(r);
    case MessageKind::State:
      return ReadState(r);
    case MessageKind::RemoteCall:
    case MessageKind::Command:
      return Dispatch(1, r, kind);
    case MessageKind::Hello:
    case MessageKind::Ready:
    case MessageKind::AddPlayer:
      break;
  }
  Refuse(1, "Dropped a message of kind " + std::to_string(static_cast<int>(kind)) + " that a client does not take.");
}

// Runs one command or remote call, but first checks in turn that the id is registered, the kind
// matches, this side may run it, the object exists, a command's sender owns it and the object has
// a behaviour of the registered class. The handler then reads the arguments still left in the
// reader.
void NetworkModule::Dispatch(ConnectionId from, BinaryReader& r, MessageKind kind) {
  const uint32_t id = r.ReadPackedU32();
  const NetId sender = ReadNetId(r);
  if (!r.Ok()) return Refuse(from, "Dropped a truncated envelope from connection " + std::to_string(from) + ".");
  const NetMessageInfo* info = NetMessageRegistry::Instance().Find(id);
  if (!info) return Refuse(from, "Dropped a message with unknown id " + Hex(id) + ".");
  // The header's kind is the sender's claim. It has to agree with the registered one, because the
  // ownership check further down applies to commands only.
  if (info->kind != kind) return Refuse(from, "Dropped " + info->name + ": sent as the wrong kind of message.");
  if (kind == MessageKind::Command && !server_) {
    Debug::LogError("Command " + info->name + " called on client.");
    return;
  }
  if (kind == MessageKind::RemoteCall && !client_) {
    Debug::LogError("RPC " + info->name + " called on server.");
    return;
  }
  NetworkIdentity* identity = FindIdentity(sender);
  if (!identity) {
    // A copy the client removed itself (an effect that timed out) still gets its last calls.
    if (kind == MessageKind::RemoteCall) return;
    return Refuse(from, "Dropped " + info->name + " for unknown object " + std::to_string(sender) + ".");
  }
  // Spawn sets the owner on the host, so an object spawned for connection 1 takes no command from
  // connection 2, and one without an owner takes none from either.
  if (kind == MessageKind::Command && identity->owner_ != from)
    return Refuse(from, "Dropped " + info->name + " for object " + std::to_string(sender) + ": connection " +
                            std::to_string(from) + " does not own it.");
  NetworkBehaviour* target = nullptr;
  // The envelope names an object, not a component, so the first behaviour with exactly this type
  // name takes the call. A subclass with a name of its own does not match.
  for (NetworkBehaviour* b : BehavioursOf(*identity))
    if (b->typeInfo() && b->typeInfo()->name == info->className) {
      target = b;
      break;
    }
  if (!target)
    return Refuse(from, "Dropped " + info->name + ": object " + std::to_string(sender) + " has no " + info->className + ".");
  if (!info->handler(*target, r)) Refuse(from, "Dropped " + info->name + ": malformed arguments.");
}

void NetworkModule::ReadSpawn(BinaryReader& r) {
  const NetId id = ReadNetId(r);
  const uint32_t index = r.ReadPackedU32();
  const uint8_t flags = r.ReadU8();
  const Vector3 position = ReadVector3(r);
  const Quaternion rotation = ReadRotation(r);
  // All fixed fields are read first and one test covers them. An id already in the table is
  // refused, because Register would overwrite the entry of the copy held under it.
  if (!r.Ok() || id == 0 || index >= registry_.size() || objects_.count(id) || !Finite(position) || !Finite(rotation))
    return Refuse(1, "Dropped a malformed spawn from the host.");
  auto t = Resources::Load<Template>(registry_[index]);
  if (!t) return Refuse(1, "Dropped a spawn of '" + registry_[index] + "': no such template.");
  // The bytes can hold a rotation of any length, so it is brought to length 1; glm turns a zero
  // quaternion into the identity.
  GameObject* object = Instantiate(*t, position, glm::normalize(rotation));
  NetworkIdentity* identity = object ? object->GetComponent<NetworkIdentity>() : nullptr;
  if (!identity) {
    if (object) world_.DestroyImmediate(object);
    return Refuse(1, "Dropped a spawn of '" + registry_[index] + "': it is not a networked template.");
  }
  // Set before the behaviours read their state, so code that runs then can already ask whose
  // object this is.
  identity->authority_ = flags & 1;
  identity->localPlayer_ = flags & 2;
  identity->player_ = flags & 4;
  const auto behaviours = BehavioursOf(*identity);
  for (NetworkBehaviour* b : behaviours) b->OnDeserialize(r, true);
  // Bytes left over are an error as much as missing ones. The copy has no network id yet, so its
  // removal leaves the table alone.
  if (!r.AtEnd()) {
    world_.DestroyImmediate(object);
    return Refuse(1, "Dropped a spawn of '" + registry_[index] + "' with malformed state.");
  }
  // Comes before OnStartLocalPlayer, so the behaviours find their network id set there.
  Register(*identity, id);
  if (identity->localPlayer_)
    for (NetworkBehaviour* b : behaviours) b->OnStartLocalPlayer();
}

void NetworkModule::ReadDestroy(BinaryReader& r) {
  const NetId id = ReadNetId(r);
  if (!r.AtEnd()) return Refuse(1, "Dropped a malformed destroy from the host.");
  if (NetworkIdentity* identity = FindIdentity(id)) {
    // The entry goes first, so messages that follow no longer find an object that is about to be
    // destroyed.
    objects_.erase(id);
    world_.Destroy(&identity->gameObject());
  }
}

void NetworkModule::ReadState(BinaryReader& r) {
  const NetId id = ReadNetId(r);
  if (!r.Ok()) return Refuse(1, "Dropped malformed state from the host.");
  NetworkIdentity* identity = FindIdentity(id);
  // The copy may already be gone on this machine, so state for an unknown id is skipped without a
  // warning.
  if (!identity) return;
  for (NetworkBehaviour* b : BehavioursOf(*identity)) b->OnDeserialize(r, false);
  if (!r.AtEnd()) Refuse(1, "Dropped malformed state for object " + std::to_string(id) + ".");
}

// ---- objects -------------------------------------------------------------------------------

void NetworkModule::Register(NetworkIdentity& identity, NetId id) {
  identity.netId_ = id;
  objects_[id] = Ref<NetworkIdentity>(identity);
}

NetworkIdentity* NetworkModule::FindIdentity(NetId id) const {
  if (id == 0) return nullptr;
  auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : it->second.Get();
}

GameObject* NetworkModule::FindLocalObject(NetId id) const {
  NetworkIdentity* identity = FindIdentity(id);
  // An object already marked for destruction counts as gone, even while its entry is still in the
  // table.
  return identity && !identity->gameObject().destroyRequested() ? &identity->gameObject() : nullptr;
}

void NetworkModule::AddPlayer(ConnectionId c) {
  auto t = Resources::Load<Template>(playerTemplate_);
  if (!t) {
    Debug::LogError("No player template '" + playerTemplate_ + "' to add a player with.");
    return;
  }
  // Positions follow the order of joining, and the last one serves everybody after that. With two
  // positions and two players already counted, the next gets index 1.
  const Vector3 at = startPositions_.empty()
                         ? Vector3(0)
                         : startPositions_[std::min<size_t>(playersJoined_, startPositions_.size() - 1)];
  ++playersJoined_;
  GameObject* object = Instantiate(*t, at, math::Euler(t->root.rotation));
  NetworkIdentity* identity = object ? object->GetComponent<NetworkIdentity>() : nullptr;
  if (!identity) {
    Debug::LogError("The player template '" + playerTemplate_ + "' is not networked.");
    if (object) world_.DestroyImmediate(object);
    return;
  }
  // Set before Spawn, because SendSpawn puts player_ into the flags that go to the clients.
  identity->player_ = true;
  identity->localPlayer_ = c == kLocalConnection;
  if (!Spawn(*object, c)) return;
  if (identity->localPlayer_)
    for (NetworkBehaviour* b : BehavioursOf(*identity)) b->OnStartLocalPlayer();
}

bool NetworkModule::Spawn(GameObject& object, ConnectionId owner) {
  if (!server_) {
    Debug::LogError("Spawn of '" + object.name + "' called without an active server.");
    return false;
  }
  NetworkIdentity* identity = object.GetComponent<NetworkIdentity>();
  if (!identity) {
    Debug::LogError("Cannot spawn '" + object.name + "': it has no NetworkIdentity.");
    return false;
  }
  if (RegistryIndex(identity->assetId) < 0) {
    Debug::LogError("Cannot spawn '" + object.name + "': '" + identity->assetId + "' is not in the spawn registry.");
    return false;
  }
  // A second spawn of the same object succeeds and changes nothing: it keeps its id and owner, and
  // no message goes out.
  if (identity->netId_ != 0) return true;
  Register(*identity, nextNetId_++);
  // Must be set before the loop below, because SendSpawn works out each receiver's flags from the
  // owner.
  identity->owner_ = owner;
  identity->serverCopy_ = true;
  // The host acts for its own player and for objects without an owner.
  identity->authority_ = owner == kNoConnection || owner == kLocalConnection;
  for (auto& c : connections_)
    if (c.ready) SendSpawn(c.id, *identity);
  return true;
}

// Sends nothing itself. Clients are told by OnIdentityDestroyed, which covers every way in which a
// networked object can come to its OnDestroy.
void NetworkModule::Destroy(GameObject& object) { world_.Destroy(&object); }

void NetworkModule::OnIdentityDestroyed(NetworkIdentity& identity) {
  if (identity.netId_ == 0) return;
  auto it = objects_.find(identity.netId_);
  if (it != objects_.end() && it->second.Get() == &identity) objects_.erase(it);
  // Only the host's copies are announced. A client that removes its copy tells nobody, and neither
  // does a host that has stopped.
  if (!server_ || !identity.serverCopy_) return;
  BinaryWriter w;
  BeginMessage(w, MessageKind::Destroy);
  WriteNetId(w, identity.netId_);
  FinishMessage(w);
  SendToReady(w.Bytes());
}

void NetworkModule::SendSpawn(ConnectionId to, NetworkIdentity& identity) {
  BinaryWriter w;
  BeginMessage(w, MessageKind::Spawn);
  WriteNetId(w, identity.netId_);
  w.WritePackedU32(static_cast<uint32_t>(RegistryIndex(identity.assetId)));
  const bool owned = identity.owner_ == to;
  // The flags depend on the receiver. Its own player object gets 1 + 2 + 4 = 7, another player's
  // object gets 4, and an object that is neither owned by it nor a player gets 0.
  w.WriteU8(static_cast<uint8_t>((owned ? 1 : 0) | (owned && identity.player_ ? 2 : 0) | (identity.player_ ? 4 : 0)));
  WriteVector3(w, identity.transform().position());
  WriteRotation(w, identity.transform().rotation());
  // A full copy leaves the dirty bits as they are, so the next SyncState still sends those
  // changes.
  for (NetworkBehaviour* b : BehavioursOf(identity)) b->OnSerialize(w, true);
  if (!FinishMessage(w)) {
    Debug::LogError("Spawn of '" + identity.assetId + "' is too large to send.");
    return;
  }
  SendTo(to, w.Bytes());
}

void NetworkModule::SyncState() {
  const bool anyone = std::any_of(connections_.begin(), connections_.end(), [](const Connection& c) { return c.ready; });
  for (auto& [id, ref] : objects_) {
    NetworkIdentity* identity = ref.Get();
    if (!identity) continue;
    const auto behaviours = BehavioursOf(*identity);
    if (std::none_of(behaviours.begin(), behaviours.end(), [](auto* b) { return b->syncVarDirtyBits() != 0; })) continue;
    BinaryWriter w;
    BeginMessage(w, MessageKind::State);
    WriteNetId(w, id);
    // Unchanged behaviours write as well, because ReadState walks all of them in order and needs
    // at least the mask of each.
    for (NetworkBehaviour* b : behaviours) {
      b->OnSerialize(w, false);
      b->ClearAllDirtyBits();
    }
    // With nobody ready the message is discarded although the dirty bits are already cleared.
    // Nothing is lost, since a client that joins later gets the full values in its spawn messages.
    if (anyone && FinishMessage(w)) SendToReady(w.Bytes());
  }
}

// ---- sending -------------------------------------------------------------------------------

void NetworkModule::SendCommand(BinaryWriter& envelope, std::string_view name) {
  // Commands leave only from a pure client that has been welcomed, so a call made on the host
  // stops here too.
  if (!client_ || server_ || !connected_) {
    Debug::LogWarning("Command " + std::string(name) + " dropped: not connected to a host.");
    return;
  }
  if (!FinishMessage(envelope)) {
    Debug::LogError("Command " + std::string(name) + " is too large to send.");
    return;
  }
  // The host is connection 1 on a client, the first number its transport starts from.
  SendTo(1, envelope.Bytes());
}

void NetworkModule::SendRpc(BinaryWriter& envelope, std::string_view name) {
  if (!server_) return;
  if (!FinishMessage(envelope)) {
    Debug::LogError("RPC " + std::string(name) + " is too large to send.");
    return;
  }
  // The host's own copy takes the call from this queue at a later FrameBegin, so the handler does
  // not run in the middle of the code that sent it.
  localRpcs_.push_back(envelope.Bytes());
  SendToReady(envelope.Bytes());
}

void NetworkModule::SendToReady(const std::vector<uint8_t>& bytes) {
  for (auto& c : connections_)
    if (c.ready) SendTo(c.id, bytes);
}

void NetworkModule::SendTo(ConnectionId c, const std::vector<uint8_t>& bytes) {
  // With no transport left, as after Stop, sending does nothing.
  if (transport_) transport_->Send(c, bytes);
}

void NetworkModule::SendSimple(ConnectionId c, MessageKind kind) {
  BinaryWriter w;
  BeginMessage(w, kind);
  // The result needs no check: the message is just its 4-byte header, so the slot holds 2.
  FinishMessage(w);
  SendTo(c, w.Bytes());
}

}  // namespace engine
