// What the network layer needs of a transport: connections that come and go, and whole messages
// delivered reliably and in order on one channel. The ENet transport is the real one; tests may
// stand in a scripted one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A connection as the host numbers it: 0 is the host's own client, remote peers count from 1
/// and are never renumbered in a session. On a client the host is connection 1.
using ConnectionId = int;
inline constexpr ConnectionId kLocalConnection = 0;
inline constexpr ConnectionId kNoConnection = -1;

struct TransportEvent {
  enum class Kind { Connected, Disconnected, Data };
  Kind kind = Kind::Data;
  ConnectionId connection = kNoConnection;
  std::vector<uint8_t> data;
};

class Transport {
 public:
  virtual ~Transport() = default;
  /// Appends what arrived since the last call, without waiting; at most `maxEvents` events.
  virtual void Poll(std::vector<TransportEvent>& out, int maxEvents) = 0;
  /// Queues one message for the connection; sent on the next Flush.
  virtual void Send(ConnectionId connection, std::span<const uint8_t> bytes) = 0;
  /// Closes the connection; its Disconnected event follows.
  virtual void Disconnect(ConnectionId connection) = 0;
  virtual void Flush() = 0;
};

}  // namespace engine
