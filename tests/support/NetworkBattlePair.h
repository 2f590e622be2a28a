// A host world and a client world in one process, each with the network battle scene, joined by a
// loopback link and stepped in turn (host first), so a whole network battle plays exactly and
// repeatably inside one test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkModule.h"
#include "game/battle/GameModel.h"
#include "game/network/CharacterManagerMultiplayer.h"
#include "game/network/CharacterMultiplayer.h"
#include "game/network/GameManagerMultiplayer.h"
#include "game/network/NetworkBattleState.h"
#include "support/LoopbackTransport.h"

namespace testing_support {

class NetworkBattlePair : public ::testing::Test {
 protected:
  NetworkBattlePair() {
    game::GameModel::RestoreProcessStartState();
    host = std::make_unique<engine::World>(1);
    client = std::make_unique<engine::World>(2);
  }
  ~NetworkBattlePair() override {
    client.reset();
    host.reset();
    game::GameModel::RestoreProcessStartState();
  }

  /// Loads the scene on both and starts the session; the client's handshake runs in the first frames.
  void Connect() {
    for (engine::World* w : {host.get(), client.get()}) {
      engine::World::CurrentScope scope(*w);
      ASSERT_TRUE(w->Module<engine::SceneManager>().LoadNow("NetworkBattle"));
    }
    auto [h, c] = LoopbackTransport::Pair();
    hostLink = h.get();
    clientLink = c.get();
    {
      engine::World::CurrentScope scope(*host);
      ASSERT_TRUE(net(*host).StartHost(std::move(h)));
    }
    engine::World::CurrentScope scope(*client);
    ASSERT_TRUE(net(*client).StartClient(std::move(c)));
  }
  /// Connects and steps until both machines hold both player objects.
  void ConnectAndWaitForBothPlayers() {
    Connect();
    ASSERT_TRUE(StepUntil([&] { return Players(*host) == 2 && Players(*client) == 2; }, 5));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      host->Step();
      client->Step();
    }
  }
  /// Steps both until `done` or `seconds` of frames; returns `done()`.
  template <class F>
  bool StepUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / host->frameTime); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  static engine::NetworkModule& net(engine::World& w) { return w.Module<engine::NetworkModule>(); }
  static game::NetworkBattleState& state(engine::World& w) { return game::NetworkBattleState::Of(w); }
  static int Players(const engine::World& w) {
    return static_cast<int>(w.FindObjectsOfType<game::GameManagerMultiplayer>().size());
  }
  /// The copy on `w` of the host's player army (true) or of the client's.
  game::CharacterManagerMultiplayer* Army(const engine::World& w, bool hostsPlayer) const {
    for (auto* a : w.FindObjectsOfType<game::CharacterManagerMultiplayer>())
      if ((&w == host.get() ? a->isLocalPlayer() : !a->isLocalPlayer()) == hostsPlayer) return a;
    return nullptr;
  }
  game::GameManagerMultiplayer* Manager(const engine::World& w) const {
    for (auto* m : w.FindObjectsOfType<game::GameManagerMultiplayer>())
      if (m->isLocalPlayer()) return m;
    return nullptr;
  }
  /// The network ids of the standing soldiers on `w`.
  static std::set<engine::NetId> Soldiers(const engine::World& w) {
    std::set<engine::NetId> ids;
    for (auto* s : w.FindObjectsOfType<game::CharacterMultiplayer>())
      if (!s->gameObject().destroyRequested()) ids.insert(s->netId());
    return ids;
  }
  /// Plays `script` on `w`'s input from its next frame.
  static void Play(engine::World& w, const engine::InputScript& script) {
    w.Module<engine::InputModule>().Play(script);
  }

  engine::LogCapture log;
  std::unique_ptr<engine::World> host, client;
  LoopbackTransport* hostLink = nullptr;    ///< owned by the host's session while it runs
  LoopbackTransport* clientLink = nullptr;  ///< owned by the client's session while it runs
};

}  // namespace testing_support
