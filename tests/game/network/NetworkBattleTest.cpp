// A whole network battle with a host world and a client world in one process: both deploy by
// scripted taps, the host decides, and both machines show one result; a player that leaves ends
// the battle on the other machine.
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/EngineTypes.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "support/NetworkBattlePair.h"
#include "support/TypesRegistration.h"

namespace {

using engine::InputScript;
using engine::Vector2;

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, game::RegisterGameTypes};

// Taps at the middle of the screen, which looks down on the player's own half, a little apart.
InputScript Taps(std::initializer_list<int64_t> frames) {
  InputScript s;
  float dx = 0;
  for (int64_t f : frames) {
    s.Click(f, Vector2(960 + dx, 540));
    dx = dx > 0 ? -dx : -dx + 40;
  }
  return s;
}

using NetworkBattleTest = testing_support::NetworkBattlePair;

TEST_F(NetworkBattleTest, HostAndClientPlayOneBattleToOneResult) {
  ConnectAndWaitForBothPlayers();
  EXPECT_EQ(host->clock().timeScale, 1);
  // The host sends one archer; the joining player a steady stream, so the joining player wins.
  Play(*host, Taps({10}));
  Play(*client, Taps({10, 20, 260, 500, 740, 980, 1220, 1460, 1700, 1940}));
  int checks = 0;
  bool mismatch = false, bothSidesDeployed = false;
  const bool ended = StepUntil(
      [&] {
        // Every standing soldier on the host has its copy on the client, and no other.
        mismatch = net(*host).serverActive() && Soldiers(*host) != Soldiers(*client);
        if (mismatch) return true;
        ++checks;
        bothSidesDeployed = bothSidesDeployed || (!host->FindGameObjectsWithTag("Player 1 unit").empty() &&
                                                  !host->FindGameObjectsWithTag("Player 2 unit").empty());
        return state(*host).outcome.ended && state(*client).outcome.ended;
      },
      400);
  ASSERT_FALSE(mismatch) << "after " << checks << " frames";
  ASSERT_TRUE(ended);
  EXPECT_TRUE(bothSidesDeployed);
  EXPECT_GT(checks, 1000);

  const auto& h = state(*host).outcome;
  const auto& c = state(*client).outcome;
  EXPECT_EQ(h.title, "DEFEAT");
  EXPECT_EQ(c.title, "VICTORY");
  EXPECT_LE(h.player1CastleStrength, 0);
  EXPECT_GT(h.player2CastleStrength, 0);
  // Both show the host's values.
  EXPECT_EQ(c.player1CastleStrength, h.player1CastleStrength);
  EXPECT_EQ(c.player2CastleStrength, h.player2CastleStrength);
  EXPECT_EQ(c.battleTime, h.battleTime);
  EXPECT_EQ(c.player1kills, h.player1kills);
  EXPECT_EQ(c.player2kills, h.player2kills);
  EXPECT_GE(h.player2kills + h.player1kills, 1);
  EXPECT_FALSE(h.opponentLeft);

  // Each bar's full length was its own side's total: two castles of 150.
  EXPECT_EQ(Manager(*host)->player1MaxStrength, 300);
  EXPECT_EQ(Manager(*host)->player2MaxStrength, 300);
  EXPECT_EQ(Manager(*client)->player2MaxStrength, 300);

  // The result fades in; then time stops and the host stops hosting, which the client hears.
  Step(120);
  EXPECT_EQ(host->clock().timeScale, 0);
  EXPECT_EQ(client->clock().timeScale, 0);
  EXPECT_FALSE(net(*host).serverActive());
  EXPECT_FALSE(net(*client).clientActive());
  EXPECT_EQ(log.Count("Battle result: "), 2);
  EXPECT_FALSE(log.Contains("called on client."));
}

TEST_F(NetworkBattleTest, APlayerWhoLeavesEndsTheBattleOnTheOtherMachine) {
  struct Case {
    const char* name;
    bool clientLeaves;
  };
  for (const Case& leaving : {Case{"the client leaves", true}, Case{"the host leaves", false}}) {
    SCOPED_TRACE(leaving.name);
    host = std::make_unique<engine::World>(1);
    client = std::make_unique<engine::World>(2);
    ConnectAndWaitForBothPlayers();
    Play(*host, Taps({10}));
    Play(*client, Taps({10}));
    Step(300);
    ASSERT_FALSE(host->FindGameObjectsWithTag("Player 2 unit").empty());
    engine::World& stays = leaving.clientLeaves ? *host : *client;
    net(leaving.clientLeaves ? *client : *host).Stop();
    Step(3);
    EXPECT_EQ(Players(stays), 1);
    EXPECT_TRUE(state(stays).outcome.ended);
    EXPECT_TRUE(state(stays).outcome.opponentLeft);
    EXPECT_EQ(state(stays).outcome.title, game::GameManagerMultiplayer::kOpponentLeftTitle);
    if (leaving.clientLeaves) {
      // The leaver's player object and units are gone from the host.
      EXPECT_TRUE(host->FindGameObjectsWithTag("Player 2 unit").empty());
      EXPECT_FALSE(host->FindGameObjectsWithTag("Player 1 unit").empty());
    } else {
      // What the host decided is gone with it: the client keeps only its own player object.
      EXPECT_TRUE(Soldiers(*client).empty());
    }
    Step(120);
    EXPECT_EQ(stays.clock().timeScale, 0);
    client.reset();
    host.reset();
  }
}

}  // namespace
