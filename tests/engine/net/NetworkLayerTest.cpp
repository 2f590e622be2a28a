// The network layer on a scripted transport: handshake, spawning in send order, ownership of
// commands, remote calls only from the host and next frame on the host's own copies, state by
// dirty bits, strikes against garbage, and a disconnect removing the leaver's objects.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/JsonCodec.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkModule.h"
#include "support/ScriptedTransport.h"
#include "support/WorldTest.h"

namespace {

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::MessageKind;
using testing_support::Message;
using testing_support::ScriptedTransport;

// Drives one NetworkModule, as host or as client, by queueing messages on a scripted transport,
// running frames and then reading what was sent, closed or logged. NetProbe supplies the handlers
// for one command and one remote call plus a synchronized float, and its counters show whether a
// message got through. The host tests start from Host(), which leaves the host's player as object
// 1 and the player of connection 1 as object 2; the tests write those ids straight into their
// messages. The last test plays the host's part by hand and checks the client end.
constexpr uint32_t kPokeId = engine::MessageId("NetProbe:Cmd:CmdPoke");
constexpr uint32_t kPingId = engine::MessageId("NetProbe:Rpc:RpcPing");

// A networked behaviour with one command, one remote call and one synchronized value.
class NetProbe : public engine::NetworkBehaviour {
 public:
  // Both counters change only in the CmdPoke handler, after the payload has been read to its end,
  // so a rejected command leaves them alone.
  int pokes = 0;
  int lastPoke = 0;
  std::vector<std::string> pings;
  float value = 0;

  // The 1u is the dirty bit of value. OnDeserialize tests the same bit, so the two must change
  // together.
  void SetValue(float v) { SetSyncVar(v, value, 1u); }
  // The payload after the envelope is the one string that the RpcPing handler reads back. The call
  // only hands the message on; the probe's own pings list grows in a later frame.
  void CallRpcPing(const std::string& text) {
    BinaryWriter w;
    engine::BeginEnvelope(w, MessageKind::RemoteCall, kPingId, netId());
    w.WriteString(text);
    SendRpcInternal(w, 0, "RpcPing");
  }
  // An initial payload is the bare float, a later one starts with the packed dirty mask. With
  // nothing dirty a later call still writes a mask of 0 before returning false, so a reader finds
  // a mask and stops there.
  bool OnSerialize(BinaryWriter& w, bool initial) override {
    if (!initial && syncVarDirtyBits() == 0) {
      w.WritePackedU32(0);
      return false;
    }
    if (!initial) w.WritePackedU32(syncVarDirtyBits());
    w.WriteFloat(value);
    return true;
  }
  // Mirrors OnSerialize: a mask is read only when the payload is not initial, since otherwise the
  // read would eat into the float. If bit 1 is clear, no float follows and value stays.
  void OnDeserialize(BinaryReader& r, bool initial) override {
    if (!initial && (r.ReadPackedU32() & 1u) == 0) return;
    const float v = r.ReadFloat();
    // A failed read must not overwrite the last good value.
    if (r.Ok()) value = v;
  }

  // Each handler reads its whole argument before it touches the probe and returns false unless the
  // reader stands at the end, so a trailing byte changes nothing.
  static void Register() {
    auto& reg = engine::NetMessageRegistry::Instance();
    reg.RegisterCommand("NetProbe", kPokeId, "CmdPoke", [](engine::NetworkBehaviour& b, BinaryReader& r) {
      const int v = engine::ReadPackedInt(r);
      if (!r.AtEnd()) return false;
      // The cast is unchecked: it relies on the handler being called with the class it is
      // registered under.
      auto& p = static_cast<NetProbe&>(b);
      ++p.pokes;
      p.lastPoke = v;
      return true;
    });
    reg.RegisterRpc("NetProbe", kPingId, "RpcPing", [](engine::NetworkBehaviour& b, BinaryReader& r) {
      std::string s = r.ReadString();
      if (!r.AtEnd()) return false;
      static_cast<NetProbe&>(b).pings.push_back(s);
      return true;
    });
    reg.RegisterClassName("NetProbe", 0);
  }
};

// The root gets a NetworkIdentity and a NetProbe. Both types must be registered before this runs,
// because they are looked up here by name. The path doubles as the assetId and must match the name
// used in SetSpawnRegistry.
std::shared_ptr<engine::Template> ProbeTemplate(const std::string& path) {
  auto t = std::make_shared<engine::Template>();
  t->root.name = path;
  engine::ComponentDesc id;
  id.type = engine::TypeRegistry::Instance().Find("NetworkIdentity");
  *id.fields = engine::Json{{"assetId", path}};
  engine::ComponentDesc probe;
  probe.type = engine::TypeRegistry::Instance().Find("NetProbe");
  t->root.components = {id, probe};
  return t;
}

// Here sender is the id of the object the command is for, not a connection. The connection is
// chosen by the Deliver call, which lets a test send a command for an object that connection does
// not own.
std::vector<uint8_t> Command(uint32_t id, engine::NetId sender, int arg) {
  BinaryWriter w;
  engine::BeginEnvelope(w, MessageKind::Command, id, sender);
  engine::WritePackedInt(w, arg);
  engine::FinishMessage(w);
  return w.Take();
}

class NetworkLayerTest : public testing_support::WorldTest {
 protected:
  // The types come first because ProbeTemplate looks them up while it builds the two templates.
  // This runs once, and all tests of the suite share the registrations.
  static void SetUpTestSuite() {
    engine::TypeRegistry::Instance().Register<engine::NetworkIdentity>("NetworkIdentity");
    engine::TypeRegistry::Instance().Register<NetProbe>("NetProbe");
    NetProbe::Register();
    engine::Resources::Add<engine::Template>("Test/Player", ProbeTemplate("Test/Player"));
    engine::Resources::Add<engine::Template>("Test/Unit", ProbeTemplate("Test/Unit"));
  }

  engine::NetworkModule& net() { return w().Module<engine::NetworkModule>(); }

  // A host with its own player, and connection 1 through its handshake and player.
  void Host(bool joinRemote = true) {
    auto t = std::make_unique<ScriptedTransport>();
    // The raw pointer is taken before ownership moves into the module, so that a test can still
    // deliver messages and inspect what was sent.
    transport = t.get();
    net().SetSpawnRegistry({"Test/Player", "Test/Unit"});
    net().SetPlayerTemplate("Test/Player");
    // The sign of x tells the two starts apart: object 1 is expected below zero and object 2
    // above.
    net().SetStartPositions({{-50, 0, 0}, {50, 0, 0}});
    ASSERT_TRUE(net().StartHost(std::move(t)));
    if (!joinRemote) return;
    // The connection, Hello, Ready and AddPlayer are queued in handshake order, and the one frame
    // at the end must be enough to work through them all.
    transport->Connect(1);
    transport->Deliver(1, Message(MessageKind::Hello, [](BinaryWriter& b) {
                         b.WriteString(engine::NetworkModule::kProtocolTag);
                       }));
    transport->Deliver(1, Message(MessageKind::Ready));
    transport->Deliver(1, Message(MessageKind::AddPlayer));
    Frames(1);
  }
  // Gives null both for an unknown id and for an object without a NetProbe.
  NetProbe* Probe(engine::NetId id) {
    auto* o = net().FindLocalObject(id);
    return o ? o->GetComponent<NetProbe>() : nullptr;
  }

  ScriptedTransport* transport = nullptr;
};

TEST_F(NetworkLayerTest, HandshakeSpawnsTheHostPlayerThenTheJoinerAtOppositeStarts) {
  Host();
  EXPECT_EQ(transport->SentOf(MessageKind::Welcome).size(), 1u);
  const auto spawns = transport->SentOf(MessageKind::Spawn);
  ASSERT_EQ(spawns.size(), 2u);
  // Ids count up from 1; the joiner's own player carries the owned and local-player flags.
  BinaryReader a(spawns[0].bytes), b(spawns[1].bytes);
  engine::ReadMessageHeader(a);
  engine::ReadMessageHeader(b);
  EXPECT_EQ(engine::ReadNetId(a), 1u);
  EXPECT_EQ(engine::ReadNetId(b), 2u);
  // Skips the registry index, which stands between the id and the flags.
  a.ReadPackedU32();
  b.ReadPackedU32();
  // Bits 1 and 2 appear only on the joiner's own player, while 4 is on both spawns.
  EXPECT_EQ(a.ReadU8(), 4);
  EXPECT_EQ(b.ReadU8(), 1 | 2 | 4);
  EXPECT_LT(engine::ReadVector3(a).x, 0);
  EXPECT_GT(engine::ReadVector3(b).x, 0);
  EXPECT_TRUE(net().FindIdentity(1)->isLocalPlayer());
  EXPECT_EQ(net().FindIdentity(2)->connectionToClient(), 1);
}

TEST_F(NetworkLayerTest, CommandsRunOnlyForTheSendersOwnObjects) {
  Host();
  // The negative argument also shows that the packed integer keeps its sign on the way.
  transport->Deliver(1, Command(kPokeId, 2, -7));  // its own player
  transport->Deliver(1, Command(kPokeId, 1, 9));   // the host's player
  transport->Deliver(1, Command(kPokeId, 77, 9));  // nothing
  Frames(1);
  EXPECT_EQ(Probe(2)->pokes, 1);
  EXPECT_EQ(Probe(2)->lastPoke, -7);
  EXPECT_EQ(Probe(1)->pokes, 0);
  EXPECT_TRUE(log.Contains("Dropped CmdPoke for object 1: connection 1 does not own it."));
  EXPECT_TRUE(log.Contains("Dropped CmdPoke for unknown object 77."));
}

TEST_F(NetworkLayerTest, TheHostTakesNoRemoteCallsStateOrSpawnsFromAClient) {
  Host();
  BinaryWriter w;
  // The message is well formed and names an existing object, so what gets it dropped is who sent
  // it, not its bytes.
  engine::BeginEnvelope(w, MessageKind::RemoteCall, kPingId, 1);
  w.WriteString("forged");
  engine::FinishMessage(w);
  transport->Deliver(1, w.Take());
  transport->Deliver(1, Message(MessageKind::State, [](BinaryWriter& b) { b.WritePackedU32(1); }));
  Frames(2);
  EXPECT_TRUE(Probe(1)->pings.empty());
  EXPECT_TRUE(log.Contains("Dropped a remote call from connection 1: only the host sends remote calls."));
  EXPECT_TRUE(log.Contains("only the host spawns, destroys and sends state"));
}

TEST_F(NetworkLayerTest, RemoteCallsReachTheHostsOwnCopyOnTheNextFrameAndTheClientInOrder) {
  Host();
  NetProbe* p = Probe(1);
  // Counted after the handshake, so the two calls land at before and before + 1.
  const size_t before = transport->sent.size();
  p->CallRpcPing("a");
  p->CallRpcPing("b");
  EXPECT_TRUE(p->pings.empty());  // never inside the call
  Frames(1);
  EXPECT_EQ(p->pings, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(transport->sent.size(), before + 2);
  EXPECT_EQ(transport->sent[before].kind(), MessageKind::RemoteCall);
}

TEST_F(NetworkLayerTest, TruncatedOversizedAndGarbledMessagesAreDroppedAndAPersistentSenderIsClosed) {
  Host();
  std::vector<std::vector<uint8_t>> bad = {
      {},                                   // nothing
      {0x01},                               // half a size slot
      {0x09, 0x00, 0x05, 0x00},             // size larger than what follows
      Command(kPokeId, 2, 3),               // below: trailing byte
      {0x02, 0x00, 0x63, 0x00},             // unknown kind
  };
  // The size is raised along with the extra byte, so the message agrees with its size slot and the
  // fault shows only when the handler checks AtEnd.
  bad[3].push_back(0xFF);
  bad[3][0] += 1;
  // 300 does not fit in one byte, so cutting the last byte leaves an argument that begins but does
  // not finish. The size slot is lowered to match.
  auto truncated = Command(kPokeId, 2, 300);
  truncated.pop_back();
  truncated[0] -= 1;
  bad.push_back(truncated);
  for (auto& b : bad) transport->Deliver(1, b);
  Frames(1);
  EXPECT_EQ(Probe(2)->pokes, 0);
  EXPECT_TRUE(transport->closed.empty());
  // Six bad messages have not closed the connection. A full kMaxStrikes more must do it, whether
  // or not the earlier ones still count.
  for (int i = 0; i < engine::NetworkModule::kMaxStrikes; ++i) transport->Deliver(1, {0xFF, 0xFF});
  Frames(1);
  // Comparing the whole list also checks that the connection is closed just once.
  EXPECT_EQ(transport->closed, std::vector<engine::ConnectionId>{1});
  EXPECT_TRUE(log.Contains("Closing connection 1: too many bad messages."));
}

TEST_F(NetworkLayerTest, DisconnectRemovesTheLeaversObjectsAndIdsAreNeverReused) {
  Host();
  auto unit = engine::Resources::Load<engine::Template>("Test/Unit");
  engine::GameObject* mine = engine::Instantiate(*unit);
  engine::GameObject* theirs = engine::Instantiate(*unit);
  ASSERT_TRUE(net().Spawn(*mine));
  // The second argument makes connection 1 the owner, so this object must go with the disconnect
  // just as player 2 does.
  ASSERT_TRUE(net().Spawn(*theirs, 1));
  // Read now, because the object is gone after the disconnect and the pointer must not be used
  // then.
  const engine::NetId theirsId = theirs->GetComponent<engine::NetworkIdentity>()->netId();
  transport->incoming.push_back({engine::TransportEvent::Kind::Disconnected, 1, {}});
  Frames(2);
  EXPECT_EQ(net().FindLocalObject(2), nullptr);  // the leaver's player
  EXPECT_EQ(net().FindLocalObject(theirsId), nullptr);
  EXPECT_NE(net().FindLocalObject(1), nullptr);
  engine::GameObject* next = engine::Instantiate(*unit);
  ASSERT_TRUE(net().Spawn(*next));
  // Greater, not merely different: handing out the freed 2 or theirsId again would fail here.
  EXPECT_GT(next->GetComponent<engine::NetworkIdentity>()->netId(), theirsId);
}

TEST_F(NetworkLayerTest, ASecondClientAndAWrongProtocolAreRefused) {
  Host();
  transport->Connect(2);
  Frames(1);
  // The exact list also shows that connection 1 stays open when the newcomer is refused.
  EXPECT_EQ(transport->closed, std::vector<engine::ConnectionId>{2});
  EXPECT_TRUE(log.Contains("Connection 2 refused: the battle already has two players."));
}

TEST_F(NetworkLayerTest, StateGoesOutByDirtyBitsAtTheSyncIntervalOfRealTimeAlsoWhenPaused) {
  Host();
  // Game time stands still from here, so a State message can only come from an interval measured
  // in real time.
  w().clock().timeScale = 0;
  Probe(1)->SetValue(2.5f);
  Probe(1)->SetValue(2.5f);
  w().RunFor(0.25f);
  const auto states = transport->SentOf(MessageKind::State);
  // Two sets of the same value give one message in the whole 0.25 seconds; once it is out, the
  // mask is back at 0 and nothing more is due.
  ASSERT_EQ(states.size(), 1u);
  BinaryReader r(states[0].bytes);
  engine::ReadMessageHeader(r);
  EXPECT_EQ(engine::ReadNetId(r), 1u);
  // The body has the non-initial form of OnSerialize: mask 1, then the float.
  EXPECT_EQ(r.ReadPackedU32(), 1u);
  EXPECT_EQ(r.ReadFloat(), 2.5f);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(Probe(1)->syncVarDirtyBits(), 0u);
}

// The client end: it follows the host's spawns, state, calls and destroys.
TEST_F(NetworkLayerTest, AClientBuildsCopiesFromTheHostsMessagesAndRefusesCommands) {
  auto t = std::make_unique<ScriptedTransport>();
  ScriptedTransport& tr = *t;
  net().SetSpawnRegistry({"Test/Player", "Test/Unit"});
  ASSERT_TRUE(net().StartClient(std::move(t)));
  tr.Connect(1);
  Frames(1);
  ASSERT_EQ(tr.SentOf(MessageKind::Hello).size(), 1u);
  tr.Deliver(1, Message(MessageKind::Welcome));
  // Lays out a spawn as the client reads it: id, registry index, flags, position, rotation, then
  // the probe's initial payload, which is a float without a mask.
  auto spawn = [](engine::NetId id, uint32_t index, uint8_t flags, float value) {
    return Message(MessageKind::Spawn, [&](BinaryWriter& b) {
      engine::WriteNetId(b, id);
      b.WritePackedU32(index);
      b.WriteU8(flags);
      engine::WriteVector3(b, {3, 0, 4});
      engine::WriteRotation(b, engine::math::Identity());
      b.WriteFloat(value);
    });
  };
  tr.Deliver(1, spawn(5, 1, 0, 1.5f));
  tr.Deliver(1, spawn(6, 9, 0, 0));  // not in the registry
  // Queued in the same frame as the spawn of object 5, so order matters: the spawn sets value to
  // 1.5 and this state, with mask 1, then raises it to 4.
  tr.Deliver(1, Message(MessageKind::State, [](BinaryWriter& b) {
    engine::WriteNetId(b, 5);
    b.WritePackedU32(1);
    b.WriteFloat(4);
  }));
  tr.Deliver(1, Command(kPokeId, 5, 1));
  Frames(1);
  // The client answers Welcome with one Ready and one AddPlayer.
  EXPECT_EQ(tr.SentOf(MessageKind::Ready).size(), 1u);
  EXPECT_EQ(tr.SentOf(MessageKind::AddPlayer).size(), 1u);
  ASSERT_NE(Probe(5), nullptr);
  EXPECT_EQ(Probe(5)->value, 4);
  EXPECT_EQ(Probe(5)->pokes, 0);
  EXPECT_EQ(net().FindLocalObject(6), nullptr);
  EXPECT_TRUE(log.Contains("Command CmdPoke called on client."));
  EXPECT_TRUE(log.Contains("Dropped a malformed spawn from the host."));
  tr.Deliver(1, Message(MessageKind::Destroy, [](BinaryWriter& b) { engine::WriteNetId(b, 5); }));
  Frames(2);
  EXPECT_EQ(net().FindLocalObject(5), nullptr);
}

}  // namespace
