// The networked units across both machines: a move order that runs until the unit stands at the
// point, units without a side that decide nothing, castles chosen by their number, and one arrow a
// shot made by the host alone.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputScript.h"
#include "game/GameTypes.h"
#include "game/network/ArcherMultiplayer.h"
#include "support/NetworkBattlePair.h"
#include "support/TypesRegistration.h"

namespace {

using engine::Vector3;
using game::CharacterMultiplayer;

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, game::RegisterGameTypes};

class NetworkUnitsTest : public testing_support::NetworkBattlePair {
 protected:
  static CharacterMultiplayer* Copy(engine::World& w, engine::NetId id) {
    for (auto* s : w.FindObjectsOfType<CharacterMultiplayer>())
      if (s->netId() == id) return s;
    return nullptr;
  }
  // One tap of the client's in the middle of its view; returns the new unit's id once tagged on both.
  engine::NetId ClientDeploys() {
    engine::InputScript tap;
    tap.Click(2, {960, 540});
    Play(*client, tap);
    engine::NetId id = 0;
    StepUntil(
        [&] {
          for (auto* s : client->FindObjectsOfType<CharacterMultiplayer>())
            if (s->gameObject().CompareTag("Player 2 unit") && Copy(*host, s->netId()) &&
                Copy(*host, s->netId())->gameObject().CompareTag("Player 2 unit"))
              id = s->netId();
          return id != 0;
        },
        3);
    return id;
  }
};

TEST_F(NetworkUnitsTest, AMoveOrderRunsUntilTheUnitStandsAtThePointOnBothMachines) {
  ConnectAndWaitForBothPlayers();
  const engine::NetId id = ClientDeploys();
  ASSERT_NE(id, 0u);
  Step(30);
  const Vector3 point(25, 3, 25);
  {
    engine::World::CurrentScope scope(*client);
    Copy(*client, id)->CallCmdGoToClickedPosition(point);
  }
  Step(12);  // the command, then the state at its interval
  CharacterMultiplayer* onHost = Copy(*host, id);
  CharacterMultiplayer* onClient = Copy(*client, id);
  for (CharacterMultiplayer* s : {onHost, onClient}) {
    EXPECT_TRUE(s->goingToClickedPos);
    EXPECT_EQ(s->clickedPosition, point);
    EXPECT_EQ(s->destination, CharacterMultiplayer::kClickedPosition);
  }
  EXPECT_FLOAT_EQ(onHost->agent->stoppingDistance, 2) << "a ranged unit walks up to the point";
  // The host is not in selection mode, yet the order runs until the unit stands at the point.
  ASSERT_FALSE(state(*host).selectionMode);
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] { return ++frames, !onHost->goingToClickedPos; }, 30));
  EXPECT_GT(frames, 60);
  const Vector3 at = onHost->transform().position();
  EXPECT_LT(engine::math::Distance(Vector3(at.x, point.y, at.z), point), 2 + 1.f);
  Step(12);
  EXPECT_FALSE(onClient->goingToClickedPos);
  EXPECT_FLOAT_EQ(onHost->agent->stoppingDistance, onHost->defaultStoppingDistance);
}

TEST_F(NetworkUnitsTest, UnitsWithoutASideDecideNothingAndOnlyNumberedCastlesAreChosen) {
  ConnectAndWaitForBothPlayers();
  // The host's castles are renamed: a castle whose name is not a number is none to go for.
  auto rename = [&](const char* from, const char* to) {
    for (engine::World* w : {host.get(), client.get()})
      for (engine::GameObject* castle : w->FindGameObjectsWithTag("Player 1 castle"))
        if (castle->name == from) castle->name = to;
  };
  rename("0", "keep");
  rename("1", "1 tower");
  engine::GameObject* stray = nullptr;
  {
    engine::World::CurrentScope scope(*host);
    auto t = engine::Resources::Load<engine::Template>("Network/Swordsman");
    stray = engine::Instantiate(*t, Vector3(-20, 3, 0), engine::math::Identity());
    ASSERT_TRUE(net(*host).Spawn(*stray));
  }
  const engine::NetId id = ClientDeploys();
  ASSERT_NE(id, 0u);
  Step(60);
  // Never tagged, the stray has no side: it picks no target, castle or movement.
  auto* untagged = stray->GetComponent<CharacterMultiplayer>();
  EXPECT_EQ(untagged->destination, CharacterMultiplayer::kNone);
  EXPECT_EQ(untagged->currentTarget.Get(), nullptr);
  EXPECT_EQ(untagged->closestCastle.Get(), nullptr);
  for (engine::World* w : {host.get(), client.get()}) EXPECT_EQ(Copy(*w, id)->closestCastle.Get(), nullptr);

  rename("1 tower", "1");
  Step(3);
  for (engine::World* w : {host.get(), client.get()}) {
    CharacterMultiplayer* s = Copy(*w, id);
    ASSERT_NE(s->closestCastle.Get(), nullptr);
    EXPECT_EQ(s->closestCastle->name, "1");
    EXPECT_EQ(s->castleAttackPosition, s->closestCastle->transform().position());
  }
}

TEST_F(NetworkUnitsTest, EveryShotMakesOneArrowAndOnlyTheHostMakesThem) {
  ConnectAndWaitForBothPlayers();
  // Archers on both sides, close enough to shoot at each other.
  engine::InputScript tap;
  tap.Click(2, {960, 540});
  Play(*host, tap);
  ASSERT_NE(ClientDeploys(), 0u);
  std::set<engine::NetId> hostArrows, clientArrows;
  int shots = 0;
  std::map<engine::NetId, bool> wasShooting;
  auto arrowsOn = [](engine::World& w, std::set<engine::NetId>& into) {
    for (auto* id : w.FindObjectsOfType<engine::NetworkIdentity>())
      if (id->assetId == "Network/Arrow") into.insert(id->netId());
  };
  StepUntil(
      [&] {
        for (auto* a : host->FindObjectsOfType<game::ArcherMultiplayer>()) {
          if (a->isShooting && !wasShooting[a->netId()]) ++shots;
          wasShooting[a->netId()] = a->isShooting;
        }
        arrowsOn(*host, hostArrows);
        arrowsOn(*client, clientArrows);
        return state(*host).outcome.ended;
      },
      60);
  EXPECT_GT(shots, 4);
  EXPECT_EQ(static_cast<int>(hostArrows.size()), shots);
  // Every arrow the client holds is a copy of one the host made.
  for (engine::NetId a : clientArrows) EXPECT_TRUE(hostArrows.count(a)) << a;
  EXPECT_FALSE(clientArrows.empty());
}

}  // namespace
