// The network session of one world: host (a server and its own client in one process) or client.
// It polls the transport at the start of every frame and sends at the end, on unscaled time, so a
// paused battle still talks. The host spawns objects from the spawn registry, checks every command
// against the sending connection's ownership, delivers remote calls to its own copies on the next
// frame, and copies synchronized state by dirty bits at a fixed real-time interval. A malformed
// message is dropped with a log line; a connection that keeps sending them is closed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/net/NetMessage.h"
#include "engine/net/Transport.h"

namespace engine {

class NetworkBehaviour;
class NetworkIdentity;

/// Reads a message's arguments and, when they are whole and nothing is left over, runs its body on
/// `target`. Returns false for a malformed message (nothing was run).
using NetMessageHandler = std::function<bool(NetworkBehaviour& target, BinaryReader& args)>;

struct NetMessageInfo {
  std::string className;
  std::string name;
  MessageKind kind = MessageKind::Command;
  NetMessageHandler handler;
};

/// The process-wide table of message handlers and networked class names.
class NetMessageRegistry {
 public:
  static NetMessageRegistry& Instance();
  void RegisterCommand(const std::string& className, uint32_t id, const std::string& name, NetMessageHandler h);
  void RegisterRpc(const std::string& className, uint32_t id, const std::string& name, NetMessageHandler h);
  /// The channel registry: each networked class is known by name with its channel.
  void RegisterClassName(const std::string& className, int channel);
  const NetMessageInfo* Find(uint32_t id) const;
  bool IsRegisteredClass(std::string_view className) const;

 private:
  std::map<uint32_t, NetMessageInfo> messages_;
  std::map<std::string, int, std::less<>> classes_;
};

class NetworkModule final : public WorldModule {
 public:
  /// A connection that sends this many malformed or refused messages is closed.
  static constexpr int kMaxStrikes = 16;
  int maxStrikes = kMaxStrikes;
  /// Events taken from the transport per frame; the rest wait for the next frame.
  static constexpr int kMaxEventsPerFrame = 512;
  /// Tells the two builds apart from anything else on the port.
  static constexpr std::string_view kProtocolTag = "varndel-battle/1";

  explicit NetworkModule(World& world) : world_(world) {}
  int order() const override { return -100; }

  // Session set-up (the network manager's calls).
  /// The templates both machines may spawn, in one order on both; the player template is one.
  void SetSpawnRegistry(std::vector<std::string> paths) { registry_ = std::move(paths); }
  const std::vector<std::string>& spawnRegistry() const { return registry_; }
  void SetPlayerTemplate(std::string path) { playerTemplate_ = std::move(path); }
  /// Where player objects stand, by join order (the host's first).
  void SetStartPositions(std::vector<Vector3> positions) { startPositions_ = std::move(positions); }
  /// Seconds of real time between two copies of changed state, > 0.
  float syncInterval = 0.1f;

  /// Hosts on a transport that listens; creates the host's own player object.
  bool StartHost(std::unique_ptr<Transport> transport);
  /// Joins through a transport that connects to a host.
  bool StartClient(std::unique_ptr<Transport> transport);
  /// Ends the session: peers are told, every copy stays where it is.
  void Stop();

  bool serverActive() const { return server_; }
  bool clientActive() const { return client_; }
  /// The client has its session with the host (handshake done).
  bool connected() const { return connected_; }
  /// Remote connections past their handshake.
  int remoteConnectionCount() const;

  // Objects.
  /// Spawns `object` (its root carries a NetworkIdentity whose assetId is in the registry) on
  /// every client, owned by `owner` (kNoConnection: the host's). False, logged, otherwise.
  bool Spawn(GameObject& object, ConnectionId owner = kNoConnection);
  /// Destroys a spawned object on the host, and with it every copy.
  void Destroy(GameObject& object);
  /// This machine's copy of a networked object, or null.
  GameObject* FindLocalObject(NetId id) const;
  NetworkIdentity* FindIdentity(NetId id) const;

  // Messages (through NetworkBehaviour).
  void SendCommand(BinaryWriter& envelope, std::string_view name);
  void SendRpc(BinaryWriter& envelope, std::string_view name);

  /// Handles one message as if `from` had sent it (the transport's path; also for tests and the
  /// fuzz target). On the host `from` is a remote connection; on a client, the host (1).
  void Receive(ConnectionId from, std::span<const uint8_t> bytes);

  /// Drops a message with its line, counting a strike against a remote connection.
  void Refuse(ConnectionId from, const std::string& why);

  void FrameBegin() override;
  void FrameEnd() override;
  void Shutdown() override;

  // Called by NetworkIdentity.
  void OnIdentityDestroyed(NetworkIdentity& identity);

 private:
  struct Connection {
    ConnectionId id = kNoConnection;
    bool hello = false;
    bool ready = false;
    bool hasPlayer = false;
    int strikes = 0;
  };

  void HandleEvent(TransportEvent& e);
  void OnConnected(ConnectionId c);
  void OnDisconnected(ConnectionId c);
  void ReceiveOnHost(ConnectionId from, BinaryReader& r, MessageKind kind);
  void ReceiveOnClient(BinaryReader& r, MessageKind kind);
  void Dispatch(ConnectionId from, BinaryReader& r, MessageKind kind);
  void ReadSpawn(BinaryReader& r);
  void ReadDestroy(BinaryReader& r);
  void ReadState(BinaryReader& r);
  void AddPlayer(ConnectionId c);
  void SendSpawn(ConnectionId to, NetworkIdentity& identity);
  void SendToReady(const std::vector<uint8_t>& bytes);
  void SendTo(ConnectionId c, const std::vector<uint8_t>& bytes);
  void SendSimple(ConnectionId c, MessageKind kind);
  void SyncState();
  int RegistryIndex(const std::string& assetId) const;
  Connection* FindConnection(ConnectionId c);
  void Register(NetworkIdentity& identity, NetId id);

  World& world_;
  std::unique_ptr<Transport> transport_;
  bool server_ = false;
  bool client_ = false;
  bool connected_ = false;
  std::vector<std::string> registry_;
  std::string playerTemplate_;
  std::vector<Vector3> startPositions_;
  std::vector<Connection> connections_;
  std::map<NetId, Ref<NetworkIdentity>> objects_;  // ascending id: the order copies are made in
  NetId nextNetId_ = 1;
  std::vector<std::vector<uint8_t>> localRpcs_;  // for the host's own copies, next frame
  double lastSync_ = 0;
  int playersJoined_ = 0;
};

}  // namespace engine
