// What the network battle shares on one machine: whether the result is shown (and what it said),
// the connection panel, the move-order marker, selection mode and the touch panel's flags. A
// machine is a world, so these live in the world rather than in statics: a host and a client
// world in one process keep their own.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

/// What a finished network battle showed on this machine (for the command line and tests).
struct NetworkBattleOutcome {
  bool ended = false;
  bool opponentLeft = false;
  std::string title;
  float player1CastleStrength = 0, player2CastleStrength = 0, battleTime = 0;
  int player1kills = 0, player2kills = 0;
};

class NetworkBattleState final : public engine::WorldModule {
 public:
  explicit NetworkBattleState(engine::World&) {}
  static NetworkBattleState& Of(engine::World& world) { return world.Module<NetworkBattleState>(); }

  // The battle manager's.
  bool battleEnded = false;  ///< the result has been shown here; cleared by the local player's start
  NetworkBattleOutcome outcome;
  engine::Ref<engine::GameObject> connectionPanel;

  // The player army's.
  engine::Ref<engine::GameObject> target;  ///< the move-order marker "target"
  bool selectionMode = false;

  // The touch panel's; kept across scene loads.
  bool camEnabled = true;
  bool deployMode = false;
  bool selectionModeMove = false;
};

}  // namespace game
