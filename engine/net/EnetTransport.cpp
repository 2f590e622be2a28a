/*
 * Carries whole messages over ENet, reliably and on a single channel, for either a listening host
 * or a client with one outgoing connection. Both factories take a share of the ENet library and
 * hand back a transport whose destructor returns it. The owner must keep calling Poll: it drives
 * the handshake, sends and receives traffic, and turns ENet's events into TransportEvents. A
 * connection's number is kept in its ENet peer's data pointer, where 0 means none, and Send and
 * Disconnect look the peer up by that number.
 */
#include "engine/net/EnetTransport.h"

#include <enet/enet.h>

#include <chrono>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine {

namespace {

// ENet keeps process-wide state; each transport holds it for its lifetime.
int enetUsers = 0;

// Only the first user starts the library, and a failed start leaves the count at 0, so a later
// call tries again. Each success must be matched by one ReleaseEnet: with two transports the count
// goes 0, 1, 2, and the library stops when it is back at 0.
bool AcquireEnet(std::string& error) {
  if (enetUsers == 0 && enet_initialize() != 0) {
    error = "the network library could not start";
    return false;
  }
  ++enetUsers;
  return true;
}

void ReleaseEnet() {
  if (--enetUsers == 0) enet_deinitialize();
}

// The number is stored as the pointer's value and never dereferenced; null data reads as 0.
ConnectionId IdOf(const ENetPeer* peer) {
  return static_cast<ConnectionId>(reinterpret_cast<intptr_t>(peer->data));
}

// A numeric address is tried first, so a name lookup, which can block, happens only when the text
// is not one.
bool Resolve(const std::string& address, uint16_t port, ENetAddress& out, std::string& error) {
  out.port = port;
  if (enet_address_set_host_ip(&out, address.c_str()) != 0 && enet_address_set_host(&out, address.c_str()) != 0) {
    error = "cannot resolve the address '" + address + "'";
    return false;
  }
  return true;
}

// A host with headroom for one extra peer, so that a second client is told no instead of timing out.
constexpr size_t kListenPeers = 2;
// Bounds what a peer can make us hold: a whole message and a little queued data.
constexpr size_t kMaxWaitingBytes = 256 * 1024;

// ENet reads these limits from the host, so they must be set before it is first serviced.
void Limit(ENetHost* host) {
  host->maximumPacketSize = EnetTransport::kMaxMessageBytes;
  host->maximumWaitingData = kMaxWaitingBytes;
}

}  // namespace

std::unique_ptr<EnetTransport> EnetTransport::Listen(const std::string& address, uint16_t port, std::string& error) {
  ENetAddress addr{};
  if (!Resolve(address, port, addr, error)) return nullptr;
  if (!AcquireEnet(error)) return nullptr;
  // From here the transport owns the share just taken: on a failure below, its destructor calls
  // ReleaseEnet even though there is no host to close.
  std::unique_ptr<EnetTransport> t(new EnetTransport());
  t->host_ = enet_host_create(&addr, kListenPeers, 1, 0, 0);
  if (!t->host_) {
    error = "cannot listen on " + address + ":" + std::to_string(port);
    t.reset();
    return nullptr;
  }
  Limit(t->host_);
  t->listening_ = true;
  return t;
}

// Success means only that the handshake has begun. Whether the other side answers is learnt later
// from Poll, as a Connected or Disconnected event.
std::unique_ptr<EnetTransport> EnetTransport::Connect(const std::string& address, uint16_t port, std::string& error) {
  ENetAddress addr{};
  if (!Resolve(address, port, addr, error)) return nullptr;
  if (!AcquireEnet(error)) return nullptr;
  std::unique_ptr<EnetTransport> t(new EnetTransport());
  t->host_ = enet_host_create(nullptr, 1, 1, 0, 0);
  if (!t->host_) {
    error = "cannot open a client socket";
    t.reset();
    return nullptr;
  }
  Limit(t->host_);
  ENetPeer* peer = enet_host_connect(t->host_, &addr, 1, 0);
  if (!peer) {
    error = "cannot connect to " + address + ":" + std::to_string(port);
    t.reset();
    return nullptr;
  }
  // A client's sole connection is number 1 from the start; Poll hands out numbers only when
  // listening.
  peer->data = reinterpret_cast<void*>(intptr_t{1});
  return t;
}

EnetTransport::~EnetTransport() {
  if (host_) {
    // What is queued goes out first (a battle's last remote calls), then the peers are told; one that
    // does not answer within kCloseWait is dropped at once rather than left to time out.
    auto open = [&] {
      for (size_t i = 0; i < host_->peerCount; ++i) {
        const ENetPeerState s = host_->peers[i].state;
        if (s != ENET_PEER_STATE_DISCONNECTED && s != ENET_PEER_STATE_ZOMBIE) return true;
      }
      return false;
    };
    // disconnect_later lets a peer's queued packets go out before the goodbye.
    for (size_t i = 0; i < host_->peerCount; ++i)
      if (host_->peers[i].state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_later(&host_->peers[i], 0);
    const auto deadline = std::chrono::steady_clock::now() + kCloseWait;
    ENetEvent event;
    // Servicing the host is what moves the goodbyes along, in waits of up to 10 ms. Messages
    // arriving meanwhile are thrown away, but their packets must still be freed.
    while (open() && std::chrono::steady_clock::now() < deadline)
      if (enet_host_service(host_, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
        enet_packet_destroy(event.packet);
    for (size_t i = 0; i < host_->peerCount; ++i)
      if (host_->peers[i].state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_now(&host_->peers[i], 0);
    enet_host_flush(host_);
    enet_host_destroy(host_);
    host_ = nullptr;
  }
  ReleaseEnet();
}

// Never waits for traffic. The count is tested before ENet is asked, so an event beyond maxEvents
// stays queued for the next call instead of being lost.
void EnetTransport::Poll(std::vector<TransportEvent>& out, int maxEvents) {
  if (!host_) return;
  ENetEvent event;
  for (int n = 0; n < maxEvents && enet_host_service(host_, &event, 0) > 0; ++n) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        // Each accepted peer takes a fresh number, so a reused peer slot does not answer to the
        // number of the connection before it.
        if (listening_) event.peer->data = reinterpret_cast<void*>(intptr_t{nextConnection_++});
        out.push_back({TransportEvent::Kind::Connected, IdOf(event.peer), {}});
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT:
        // The number is read before the data is cleared; clearing it stops PeerOf from finding the
        // closed connection.
        out.push_back({TransportEvent::Kind::Disconnected, IdOf(event.peer), {}});
        event.peer->data = nullptr;
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
        TransportEvent e{TransportEvent::Kind::Data, IdOf(event.peer), {}};
        // The bytes are copied out because the packet is destroyed next.
        e.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        // A peer that has not finished its handshake has no number yet.
        if (e.connection > 0) out.push_back(std::move(e));
        break;
      }
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
}

ENetPeer* EnetTransport::PeerOf(ConnectionId connection) const {
  if (!host_ || connection <= 0) return nullptr;
  for (size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer* p = &host_->peers[i];
    if (p->data && IdOf(p) == connection) return p;
  }
  return nullptr;
}

// An unknown connection or an oversized message is dropped without a report, and so is one sent
// before the handshake is done, as ENet refuses it.
void EnetTransport::Send(ConnectionId connection, std::span<const uint8_t> bytes) {
  ENetPeer* peer = PeerOf(connection);
  if (!peer || bytes.size() > kMaxMessageBytes) return;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet owns the packet once the send succeeds; after a refusal it is still ours to free.
  if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void EnetTransport::Disconnect(ConnectionId connection) {
  // The number stays valid until Poll reports the Disconnected event.
  if (ENetPeer* peer = PeerOf(connection)) enet_peer_disconnect_later(peer, 0);
}

void EnetTransport::Flush() {
  // Sends what is queued now, without waiting for the next Poll and without taking in events.
  if (host_) enet_host_flush(host_);
}

uint16_t EnetTransport::port() const { return host_ ? host_->address.port : 0; }

}  // namespace engine
