// A transport that a test drives by hand: it hands out the events the test queued and keeps what
// the layer sent, so one world can talk to a peer that the test plays (or forges).
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/net/NetMessage.h"
#include "engine/net/Transport.h"

namespace testing_support {

class ScriptedTransport final : public engine::Transport {
 public:
  struct Sent {
    engine::ConnectionId to;
    std::vector<uint8_t> bytes;
    engine::MessageKind kind() const {
      return static_cast<engine::MessageKind>(static_cast<int16_t>(bytes[2] | (bytes[3] << 8)));
    }
  };

  void Poll(std::vector<engine::TransportEvent>& out, int maxEvents) override {
    for (int n = 0; n < maxEvents && !incoming.empty(); ++n) {
      out.push_back(std::move(incoming.front()));
      incoming.pop_front();
    }
  }
  void Send(engine::ConnectionId c, std::span<const uint8_t> bytes) override {
    sent.push_back({c, std::vector<uint8_t>(bytes.begin(), bytes.end())});
  }
  void Disconnect(engine::ConnectionId c) override {
    closed.push_back(c);
    incoming.push_back({engine::TransportEvent::Kind::Disconnected, c, {}});
  }
  void Flush() override {}

  void Connect(engine::ConnectionId c) { incoming.push_back({engine::TransportEvent::Kind::Connected, c, {}}); }
  void Deliver(engine::ConnectionId c, std::vector<uint8_t> bytes) {
    incoming.push_back({engine::TransportEvent::Kind::Data, c, std::move(bytes)});
  }
  /// The messages sent of one kind, in order.
  std::vector<Sent> SentOf(engine::MessageKind kind) const {
    std::vector<Sent> out;
    for (const auto& s : sent)
      if (s.bytes.size() >= 4 && s.kind() == kind) out.push_back(s);
    return out;
  }

  std::deque<engine::TransportEvent> incoming;
  std::vector<Sent> sent;
  std::vector<engine::ConnectionId> closed;
};

/// A finished message of the layer's own kind with no body, or with the bytes `body` writes.
template <class F>
std::vector<uint8_t> Message(engine::MessageKind kind, F&& body) {
  engine::BinaryWriter w;
  engine::BeginMessage(w, kind);
  body(w);
  engine::FinishMessage(w);
  return w.Take();
}
inline std::vector<uint8_t> Message(engine::MessageKind kind) {
  return Message(kind, [](engine::BinaryWriter&) {});
}

}  // namespace testing_support
