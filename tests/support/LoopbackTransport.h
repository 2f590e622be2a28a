// Two ends of one reliable, ordered connection in memory, for a host world and a client world in
// one process: what one end sends reaches the other's next Poll after it flushes, as on a real
// link. Closing either end, or destroying it (a session that stops), tells the other.
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/net/Transport.h"

namespace testing_support {

class LoopbackTransport final : public engine::Transport {
 public:
  /// The host's end (it sees the client as connection 1) and the client's (it sees the host as 1);
  /// both report the connection on their first Poll.
  static std::pair<std::unique_ptr<LoopbackTransport>, std::unique_ptr<LoopbackTransport>> Pair() {
    auto host = std::make_unique<LoopbackTransport>();
    auto client = std::make_unique<LoopbackTransport>();
    host->peer_ = client.get();
    client->peer_ = host.get();
    host->incoming_.push_back({engine::TransportEvent::Kind::Connected, 1, {}});
    client->incoming_.push_back({engine::TransportEvent::Kind::Connected, 1, {}});
    return {std::move(host), std::move(client)};
  }
  ~LoopbackTransport() override { Close(); }

  void Poll(std::vector<engine::TransportEvent>& out, int maxEvents) override {
    for (int n = 0; n < maxEvents && !incoming_.empty(); ++n) {
      out.push_back(std::move(incoming_.front()));
      incoming_.pop_front();
    }
  }
  void Send(engine::ConnectionId c, std::span<const uint8_t> bytes) override {
    if (peer_ && c == 1) outgoing_.emplace_back(bytes.begin(), bytes.end());
    if (c == 1 && record) record->emplace_back(bytes.begin(), bytes.end());
  }
  void Disconnect(engine::ConnectionId c) override {
    if (c == 1) Close();
  }
  void Flush() override {
    if (!peer_) return;
    for (auto& m : outgoing_) peer_->incoming_.push_back({engine::TransportEvent::Kind::Data, 1, std::move(m)});
    outgoing_.clear();
  }

  /// When set, every message sent is also kept here.
  std::vector<std::vector<uint8_t>>* record = nullptr;

 private:
  void Close() {
    if (!peer_) return;
    peer_->incoming_.push_back({engine::TransportEvent::Kind::Disconnected, 1, {}});
    peer_->peer_ = nullptr;
    incoming_.push_back({engine::TransportEvent::Kind::Disconnected, 1, {}});
    peer_ = nullptr;
    outgoing_.clear();
  }

  LoopbackTransport* peer_ = nullptr;
  std::deque<engine::TransportEvent> incoming_;
  std::vector<std::vector<uint8_t>> outgoing_;
};

}  // namespace testing_support
