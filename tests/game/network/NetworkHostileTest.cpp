// The host trusts no client: every forged command is refused with its line and changes nothing on
// the host, while the same command made honestly goes through; a reference that does not resolve,
// or names the wrong kind of object, arrives as none.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/EngineTypes.h"
#include "engine/input/InputScript.h"
#include "game/GameTypes.h"
#include "game/network/ArcherMultiplayer.h"
#include "game/network/NetworkMessages.h"
#include "engine/physics/Rigidbody.h"
#include "support/NetworkBattlePair.h"
#include "support/TypesRegistration.h"

namespace {

using engine::BinaryWriter;
using engine::NetId;
using engine::Quaternion;
using engine::Vector3;
using game::CharacterMultiplayer;
namespace msg = game::msg;

// A namespace-scope object, so both type lists are handed over during static initialization, ahead
// of the first test body.
testing_support::TypesRegistration reg{engine::RegisterEngineTypes, game::RegisterGameTypes};

// A NaN compares false with every number, so a bounds check that only asks whether a value is too
// large or too small would let it through. It needs its own cases, apart from infinity.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// What a forged command could change on the host.
struct HostView {
  std::vector<NetId> objects;
  float clientGold = 0, clientBomb = 0;
  int kills1 = 0, kills2 = 0;
  // Id, tag, destination, goingToClickedPos and lives of each soldier, in that order, so a forged
  // move order or a wound shows up as a difference.
  std::vector<std::tuple<NetId, std::string, int, bool, float>> soldiers;
  // Compares member by member, with vectors in order and floats exactly. That works because SetUp
  // stops time, so nothing should drift between two snapshots.
  bool operator==(const HostView&) const = default;
};

class NetworkHostileTest : public testing_support::NetworkBattlePair {
 protected:
  // Both players present, each with one archer; then time stands still on both machines, so only
  // messages change anything.
  void SetUp() override {
    // Both players must be there before the taps are played, since each tap is what deploys that
    // side's archer.
    ConnectAndWaitForBothPlayers();
    engine::InputScript tap;
    tap.Click(5, {960, 540});
    Play(*host, tap);
    Play(*client, tap);
    ASSERT_TRUE(StepUntil([&] { return Soldiers(*host).size() == 2 && Soldiers(*client).size() == 2; }, 2));
    // Time stops only after both machines hold both soldiers.
    host->clock().timeScale = client->clock().timeScale = 0;
    Step(10);  // the host's first decisions settle
    // The conditional picks which field receives the id: a soldier tagged "Player 1 unit" is the
    // host's, and one with another tag is taken as the client's.
    for (auto* s : host->FindObjectsOfType<CharacterMultiplayer>())
      (s->gameObject().CompareTag("Player 1 unit") ? hostUnit : clientUnit) = s->netId();
    // Zero is the fields' starting value, so two soldiers of the same side would leave one field
    // at zero and fail here.
    ASSERT_NE(hostUnit, 0u);
    ASSERT_NE(clientUnit, 0u);
  }

  // Reads the host's world alone, because the tests ask what a message did there. Objects already
  // asked to be destroyed are left out, so one that is merely waiting for removal does not count
  // as present.
  HostView View() const {
    HostView v;
    for (auto* id : host->FindObjectsOfType<engine::NetworkIdentity>(true))
      if (!id->gameObject().destroyRequested()) v.objects.push_back(id->netId());
    auto* theirs = Army(*host, false);
    auto* mine = Army(*host, true);
    v.clientGold = theirs->gold;
    v.clientBomb = theirs->bombLoad;
    v.kills1 = mine->player1kills;
    v.kills2 = mine->player2kills;
    for (auto* s : host->FindObjectsOfType<CharacterMultiplayer>())
      v.soldiers.emplace_back(s->netId(), s->gameObject().tag, s->destination, s->goingToClickedPos, s->lives);
    return v;
  }

  // Sends what `write` puts in an envelope from the client, as a command.
  void Send(const std::function<void(BinaryWriter&)>& write) {
    // Goes straight to the client's SendCommand, past the CallCmd methods that the game itself
    // uses, so a test can put in arguments and ids of its own choosing. The scope makes the client
    // the current world for the call.
    BinaryWriter w;
    write(w);
    engine::World::CurrentScope scope(*client);
    net(*client).SendCommand(w, "forged");
  }

  NetId clientPlayer() const { return Army(*client, false)->netId(); }
  NetId hostPlayer() const { return Army(*host, true)->netId(); }

  // Ids are the same on both machines, so these find a unit's copy in either world.
  NetId hostUnit = 0, clientUnit = 0;
};

// Runs a table of bad commands one by one, then sends one spawn command twice with different gold
// on the host, to show that the refusal comes from the host's own numbers.
TEST_F(NetworkHostileTest, ForgedCommandsAreRefusedAndChangeNothing) {
  const NetId me = clientPlayer();
  const Vector3 mine(30, 3, 0);  // on the client's own half, on the field
  // Half a charge is too little for the bomb but not zero, so a bomb that wrongly went off and
  // spent it would also show in clientBomb.
  Army(*host, false)->bombLoad = 0.5f;
  struct Case {
    const char* name;
    std::function<void(BinaryWriter&)> write;
    // Looked for as part of a log line; some cases give only its ending, such as "does not own
    // it."
    const char* line;
  };
  // Each entry bends one thing. For spawns the good values are x = 30 and troop 0: x = -30 is the
  // host's half, x = 2 the middle strip, x = 150 off the field. "short" writes one float where a
  // point needs three. The two RpcEndBattle cases differ only in PatchU16(2, 5), which overwrites
  // the kind after the two-byte size slot, turning a remote call (2) into a command (5) while its
  // id stays.
  const std::vector<Case> cases = {
      {"negative troop", [&](auto& w) { msg::CmdSpawnUnit.Write(w, me, mine, -1); },
       "Refused CmdSpawnUnit: troop index -1 is out of range."},
      {"troop past the list", [&](auto& w) { msg::CmdSpawnUnit.Write(w, me, mine, 2); },
       "Refused CmdSpawnUnit: troop index 2 is out of range."},
      {"not a number", [&](auto& w) { msg::CmdSpawnUnit.Write(w, me, Vector3(kNaN, 3, 0), 0); },
       "Refused CmdSpawnUnit: the point is off the battle field."},
      {"infinite", [&](auto& w) { msg::CmdSpawnUnit.Write(w, me, Vector3(30, kInf, 0), 0); },
       "Refused CmdSpawnUnit: the point is off the battle field."},
      {"off the field", [&](auto& w) { msg::CmdSpawnUnit.Write(w, me, Vector3(150, 3, 0), 0); },
       "Refused CmdSpawnUnit: the point is off the battle field."},
      {"the host's half", [&](auto& w) { msg::CmdSpawnUnit.Write(w, me, Vector3(-30, 3, 0), 0); },
       "Refused CmdSpawnUnit: the point is not on the sender's half."},
      {"the middle strip", [&](auto& w) { msg::CmdSpawnUnit.Write(w, me, Vector3(2, 3, 0), 0); },
       "Refused CmdSpawnUnit: the point is not on the sender's half."},
      {"for the host's player", [&](auto& w) { msg::CmdSpawnUnit.Write(w, hostPlayer(), mine, 0); },
       "does not own it."},
      {"trailing byte", [&](auto& w) { msg::CmdSpawnUnit.Write(w, me, mine, 0), w.WriteU8(0); },
       "Dropped CmdSpawnUnit: malformed arguments."},
      {"short", [&](auto& w) { engine::BeginEnvelope(w, msg::kCmd, msg::CmdSpawnExplosion.id, me), w.WriteFloat(1); },
       "Dropped CmdSpawnExplosion: malformed arguments."},
      {"bomb not charged", [&](auto& w) { msg::CmdSpawnExplosion.Write(w, me, Vector3(-30, 3, 0)); },
       "Refused CmdSpawnExplosion: the bomb is not charged."},
      {"a kill from a client", [&](auto& w) { msg::CmdEnemyUnitKilled.Write(w, me, std::string("Player 1 unit"), std::string("Archer")); },
       "Refused CmdEnemyUnitKilled: only the host reports kills."},
      {"move the host's unit", [&](auto& w) { msg::CmdGoToClickedPosition.Write(w, hostUnit, mine); },
       "does not own it."},
      {"move off the field", [&](auto& w) { msg::CmdGoToClickedPosition.Write(w, clientUnit, Vector3(0, 3, 900)); },
       "Refused CmdGoToClickedPosition: the point is off the battle field."},
      {"zero rotation", [&](auto& w) { msg::CmdShoot.Write(w, clientUnit, Quaternion(0, 0, 0, 0)); },
       "Refused CmdShoot: not a rotation."},
      {"rotation not a number", [&](auto& w) { msg::CmdShoot.Write(w, clientUnit, Quaternion(kNaN, 0, 0, 1)); },
       "Refused CmdShoot: not a rotation."},
      {"a remote call's id as a command", [&](auto& w) { msg::RpcEndBattle.Write(w, hostPlayer(), 0.f, 0.f, 0.f, 0, 0), w.PatchU16(2, 5); },
       "Dropped RpcEndBattle: sent as the wrong kind of message."},
      {"a remote call from a client", [&](auto& w) { msg::RpcEndBattle.Write(w, hostPlayer(), 0.f, 0.f, 0.f, 0, 0); },
       "only the host sends remote calls."},
      {"unknown message", [&](auto& w) { engine::BeginEnvelope(w, msg::kCmd, 0x12345678, me); },
       "Dropped a message with unknown id 0x12345678."},
      {"unknown object", [&](auto& w) { msg::CmdSpawnUnit.Write(w, 999, mine, 0); },
       "Dropped CmdSpawnUnit for unknown object 999."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HostView before = View();
    // Cleared for each case, because several share the same line and an earlier refusal would
    // otherwise satisfy a later check.
    log.Clear();
    Send(c.write);
    // Gives the message time to reach the host and be handled before the log and the state are
    // read.
    Step(2);
    EXPECT_TRUE(log.Contains(c.line)) << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_TRUE(View() == before);
  }
  // The steps below send over this same link, so it has to have survived the whole table.
  EXPECT_TRUE(net(*client).connected()) << "refusals of rules alone never close an honest-looking client";

  // Too little gold by the host's own count, though the client may think otherwise.
  Army(*host, false)->gold = 10;
  // Taken after the gold is set to 10, so the test's own edit is part of the snapshot and only the
  // message could make a difference.
  const HostView poor = View();
  Send([&](auto& w) { msg::CmdSpawnUnit.Write(w, me, mine, 0); });
  Step(2);
  EXPECT_TRUE(log.Contains("Refused CmdSpawnUnit: not enough gold."));
  EXPECT_TRUE(View() == poor);

  // The same command made honestly goes through, and the host takes the price itself.
  Army(*host, false)->gold = 50;
  // The same arguments as the refused command; only the host's gold has changed.
  Send([&](auto& w) { msg::CmdSpawnUnit.Write(w, me, mine, 0); });
  Step(2);
  // Two archers from SetUp and the new one.
  EXPECT_EQ(Soldiers(*host).size(), 3u);
  // The price is 20, so 50 becomes 30; the 10 of the refused attempt was below it.
  EXPECT_EQ(Army(*host, false)->gold, 30);
}

TEST_F(NetworkHostileTest, ShotsAndBombsAreKeptByTheHost) {
  const NetId me = clientPlayer();
  // Arrows are counted through their rigid bodies, and only as a difference from the count before,
  // so other bodies on the field do not matter.
  auto arrows = [&] { return host->FindObjectsOfType<engine::Rigidbody>().size(); };
  // Two shots in one breath: the host's shot lock lets one arrow through.
  const size_t before = arrows();
  // Both go out before the next step, so the second arrives while the first shot's lock is still
  // on.
  for (int i = 0; i < 2; ++i)
    Send([&](auto& w) { msg::CmdShoot.Write(w, clientUnit, engine::math::Identity()); });
  Step(2);
  EXPECT_EQ(arrows(), before + 1);
  EXPECT_TRUE(log.Contains("Refused CmdShoot: the unit's shot lock is on."));

  // A charged bomb kills the host's units near the point, once; the charge is spent on the host.
  auto* theirs = Army(*host, false);
  // A full charge, against the 0.5 that is refused in the forged command table.
  theirs->bombLoad = 1;
  for (auto* s : host->FindObjectsOfType<CharacterMultiplayer>())
    if (s->netId() == hostUnit) {
      // Both bombs are sent before the host steps. The first spends the charge, so the second must
      // meet an empty one and be refused, which is the single refusal counted below.
      Send([&](auto& w) { msg::CmdSpawnExplosion.Write(w, me, s->transform().position()); });
      Send([&](auto& w) { msg::CmdSpawnExplosion.Write(w, me, s->transform().position()); });
    }
  Step(2);
  EXPECT_EQ(theirs->bombLoad, 0);
  EXPECT_EQ(log.Count("Refused CmdSpawnExplosion: the bomb is not charged."), 1);
  // The charge is checked while time still stands; only then does time run again, for the deaths
  // to play out on both machines.
  host->clock().timeScale = client->clock().timeScale = 1;
  Step(3);
  EXPECT_EQ(Soldiers(*host).count(hostUnit), 0u);
  EXPECT_EQ(Soldiers(*client).count(hostUnit), 0u);
  EXPECT_EQ(Army(*client, true)->player2kills, 1) << "the client counts the kill on its copy of the host's army";
}

TEST_F(NetworkHostileTest, ReferencesThatDoNotResolveOrNameTheWrongKindArriveAsNone) {
  auto soldierOn = [&](engine::World& w, NetId id) {
    for (auto* s : w.FindObjectsOfType<CharacterMultiplayer>())
      if (s->netId() == id) return s;
    // The cast gives both returns the same pointer type, which the lambda's deduced return type
    // requires.
    return static_cast<CharacterMultiplayer*>(nullptr);
  };
  // The host's counterpart of Send: the remote call leaves through SendRpc with the host as the
  // current world.
  auto sendRpc = [&](const std::function<void(BinaryWriter&)>& write) {
    BinaryWriter w;
    write(w);
    engine::World::CurrentScope scope(*host);
    net(*host).SendRpc(w, "forged");
  };
  struct Case {
    const char* name;
    NetId id;
  };
  // Zero names nothing, 4242 is an id nobody holds, and the host's player is a real networked
  // object but not a soldier.
  for (const Case& c : {Case{"nothing", 0}, Case{"an unknown id", 4242}, Case{"a player object", hostPlayer()}}) {
    SCOPED_TRACE(c.name);
    // The unit receiving the call is valid; only the reference inside the arguments is bad.
    sendRpc([&](auto& w) { msg::RpcSetCurrentTarget.Write(w, clientUnit, game::ObjectRef{c.id}); });
    sendRpc([&](auto& w) {
      msg::RpcAddTags.Write(w, hostPlayer(), game::ObjectRef{c.id}, std::string("Player 2 unit"), std::string("x"),
                            std::string("y"), engine::Color::Green());
    });
    Step(2);
    for (engine::World* w : {host.get(), client.get()}) {
      CharacterMultiplayer* s = soldierOn(*w, clientUnit);
      ASSERT_NE(s, nullptr);
      // The unit may have chosen a target by itself, so a soldier is accepted as well as none; a
      // player object is not.
      EXPECT_TRUE(s->currentTarget.Get() == nullptr || s->currentTarget->gameObject().GetComponent<CharacterMultiplayer>());
      // Had the player object been accepted as the one to tag, it would now carry the unit tag.
      for (auto* a : w->FindObjectsOfType<game::CharacterManagerMultiplayer>())
        EXPECT_NE(a->gameObject().tag, "Player 2 unit");
    }
  }
  // A castle index that no castle carries leaves the castle as it was.
  CharacterMultiplayer* onClient = soldierOn(*client, clientUnit);
  // Remembered before the call, to compare with afterwards.
  engine::GameObject* castle = onClient->closestCastle.Get();
  sendRpc([&](auto& w) { msg::RpcSetClosestCastle.Write(w, clientUnit, Vector3(1, 2, 3), 77); });
  Step(2);
  EXPECT_EQ(onClient->closestCastle.Get(), castle);
  // The point from the same message is still taken, so a bad index does not drop the whole call.
  EXPECT_EQ(onClient->castleAttackPosition, Vector3(1, 2, 3));

  // A command that reaches a client is ignored there with its line.
  BinaryWriter cmd;
  msg::CmdGoToClickedPosition.Write(cmd, clientUnit, Vector3(30, 3, 0));
  // These bytes skip SendCommand and go directly into Receive, so the message has to be finished
  // by hand.
  engine::FinishMessage(cmd);
  {
    engine::World::CurrentScope scope(*client);
    net(*client).Receive(1, cmd.Bytes());
  }
  EXPECT_TRUE(log.Contains("Command CmdGoToClickedPosition called on client."));
  EXPECT_FALSE(onClient->goingToClickedPos);
}

}  // namespace
