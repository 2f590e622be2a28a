// The infantry soldier: idles until its side's attack order, then picks the nearest opponent,
// runs to it over the navigation mesh, attacks in range and retreats when hard pressed.
#pragma once

#include "game/units/SoldierCore.h"

namespace game {

class Character : public SoldierCore {
 public:
  int retreatLives = 0;                ///< 30% of the starting lives, truncated
  engine::Vector3 runOffset{0};        ///< added to every running destination
  bool forceDecision = false;          ///< the next running frame decides at once

  void OnStart() override;
  /// The side's attack order; retried every 0.33 s while the agent is off the mesh.
  void RecieveCommandAttack() override;
  void StartRunToOpponent() override;
  void StartRunToCover() override;
  /// Idle animation, agent stopped; the state goes on deciding.
  void StopAndIdle() override;
  void ActionRunningToOpponent() override;
  void ActionAttacking() override;
  void ActionRunningToCover() override;

  void PickRunOffset();
  void EnableAgent();
  void FindNearestCover();
  /// The same search as a walk over the cover list (what the grid must match).
  void FindNearestCoverScan();
  /// Enemy side, and the castle to attack is the player's.
  void SetIsEnemy();

  static void Reflect(engine::Reflector<Character>& r);
};

}  // namespace game
