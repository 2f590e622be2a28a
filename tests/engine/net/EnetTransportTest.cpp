// The ENet transport over loopback on a port the system picks: connect, whole messages in order
// both ways, a message larger than the limit never leaves, and a disconnect reaches the other end.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/EnetTransport.h"

namespace {

using engine::EnetTransport;
using engine::TransportEvent;

// Polls both ends until `done` holds; bounded in rounds and so in time.
template <class F>
bool Pump(EnetTransport& a, EnetTransport& b, std::vector<TransportEvent>& ea, std::vector<TransportEvent>& eb, F done) {
  for (int i = 0; i < 2000; ++i) {
    a.Poll(ea, 64);
    b.Poll(eb, 64);
    if (done()) return true;
    a.Flush();
    b.Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

size_t Count(const std::vector<TransportEvent>& events, TransportEvent::Kind kind) {
  return std::count_if(events.begin(), events.end(), [&](const TransportEvent& e) { return e.kind == kind; });
}

// Closes `closing` while `other` goes on polling on its own thread (as the other process would),
// until `other` has seen the disconnect.
void CloseWhileTheOtherPolls(std::unique_ptr<EnetTransport>& closing, EnetTransport& other,
                             std::vector<TransportEvent>& events) {
  std::atomic<bool> seen = false;
  std::thread peer([&] {
    for (int i = 0; i < 5000 && !seen; ++i) {
      other.Poll(events, 64);
      other.Flush();
      seen = Count(events, TransportEvent::Kind::Disconnected) > 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  closing.reset();
  peer.join();
}

TEST(EnetTransport, LoopbackCarriesOrderedMessagesBothWaysAndReportsTheDisconnect) {
  std::string error;
  auto host = EnetTransport::Listen("127.0.0.1", 0, error);
  ASSERT_TRUE(host) << error;
  ASSERT_NE(host->port(), 0);
  auto client = EnetTransport::Connect("127.0.0.1", host->port(), error);
  ASSERT_TRUE(client) << error;
  std::vector<TransportEvent> eh, ec;
  ASSERT_TRUE(Pump(*host, *client, eh, ec, [&] {
    return Count(eh, TransportEvent::Kind::Connected) == 1 && Count(ec, TransportEvent::Kind::Connected) == 1;
  }));
  const engine::ConnectionId remote = eh[0].connection;
  EXPECT_EQ(remote, 1);
  EXPECT_EQ(ec[0].connection, 1);

  for (uint8_t i = 0; i < 50; ++i) {
    const uint8_t up[] = {i, 1};
    const uint8_t down[] = {i, 2};
    client->Send(1, up);
    host->Send(remote, down);
  }
  std::vector<uint8_t> tooLarge(EnetTransport::kMaxMessageBytes + 1, 7);
  client->Send(1, tooLarge);
  ASSERT_TRUE(Pump(*host, *client, eh, ec, [&] {
    return Count(eh, TransportEvent::Kind::Data) == 50 && Count(ec, TransportEvent::Kind::Data) == 50;
  }));
  uint8_t expectUp = 0, expectDown = 0;
  for (const auto& e : eh)
    if (e.kind == TransportEvent::Kind::Data) {
      EXPECT_EQ(e.data, (std::vector<uint8_t>{expectUp++, 1}));
    }
  for (const auto& e : ec)
    if (e.kind == TransportEvent::Kind::Data) {
      EXPECT_EQ(e.data, (std::vector<uint8_t>{expectDown++, 2}));
    }

  CloseWhileTheOtherPolls(client, *host, eh);
  EXPECT_EQ(Count(eh, TransportEvent::Kind::Disconnected), 1u);
}

// The host's last messages before it stops (a battle's end) reach the client ahead of the close.
TEST(EnetTransport, WhatIsSentBeforeClosingArrivesBeforeTheDisconnect) {
  std::string error;
  auto host = EnetTransport::Listen("127.0.0.1", 0, error);
  ASSERT_TRUE(host) << error;
  auto client = EnetTransport::Connect("127.0.0.1", host->port(), error);
  ASSERT_TRUE(client) << error;
  std::vector<TransportEvent> eh, ec;
  ASSERT_TRUE(Pump(*host, *client, eh, ec, [&] {
    return Count(eh, TransportEvent::Kind::Connected) == 1 && Count(ec, TransportEvent::Kind::Connected) == 1;
  }));
  for (uint8_t i = 0; i < 200; ++i) {
    const std::vector<uint8_t> last(300, i);
    host->Send(1, last);
  }
  host->Flush();
  CloseWhileTheOtherPolls(host, *client, ec);
  ASSERT_EQ(Count(ec, TransportEvent::Kind::Data), 200u);
  EXPECT_EQ(ec.back().kind, TransportEvent::Kind::Disconnected);
}

TEST(EnetTransport, AnAddressThatCannotBeBoundIsAnError) {
  std::string error;
  EXPECT_EQ(EnetTransport::Listen("203.0.113.7", 0, error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
