// The transport on ENet: UDP with one reliable ordered channel. A listening host takes one remote
// peer at a time; a connecting client has exactly one peer, the host.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/Transport.h"

struct _ENetHost;
struct _ENetPeer;

namespace engine {

class EnetTransport final : public Transport {
 public:
  /// The largest message either side accepts, in bytes; larger ones are refused by ENet itself.
  static constexpr size_t kMaxMessageBytes = 32767;
  /// How long closing waits for queued messages to reach the peers before it drops them.
  static constexpr std::chrono::milliseconds kCloseWait{2000};

  /// Listens on `address`:`port` (port 0: one chosen by the system, see port()). Null and `error`
  /// set when the address cannot be bound.
  static std::unique_ptr<EnetTransport> Listen(const std::string& address, uint16_t port, std::string& error);
  /// Starts connecting to a host; Connected arrives from Poll once the handshake is through.
  static std::unique_ptr<EnetTransport> Connect(const std::string& address, uint16_t port, std::string& error);
  ~EnetTransport() override;

  void Poll(std::vector<TransportEvent>& out, int maxEvents) override;
  void Send(ConnectionId connection, std::span<const uint8_t> bytes) override;
  void Disconnect(ConnectionId connection) override;
  void Flush() override;

  /// The bound port of a listening transport.
  uint16_t port() const;

 private:
  EnetTransport() = default;
  _ENetPeer* PeerOf(ConnectionId connection) const;

  _ENetHost* host_ = nullptr;
  bool listening_ = false;
  ConnectionId nextConnection_ = 1;
};

}  // namespace engine
