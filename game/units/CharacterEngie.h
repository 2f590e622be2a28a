// The engineer: a foot unit that looks for damaged vehicles of its own side, runs to them and
// repairs them, and fights like a weak soldier when there is nothing to repair. It plays the foot
// units' shared core with states of its own; the medic varies it in four named places.
#pragma once

#include "game/units/SoldierCore.h"

namespace game {

class CharacterEngie : public SoldierCore {
 public:
  /// Seconds of idling before the idle unit looks for work, then every frame.
  static constexpr float kIdleSearchDelay = 2;
  /// Lives per second a friend gains while worked on; an opponent loses 1 per second.
  static constexpr float kRepairPerSecond = 2;

  void OnStart() override;
  /// The side's attack order; retried every 0.33 s while the agent is not yet on the mesh.
  void RecieveCommandAttack() override;
  void StartRunToOpponent() override;
  /// Back home (the start position).
  void StartRunToCover() override;
  /// Idle animation, agent stopped, and the idle state.
  void StopAndIdle() override;
  void ActionRunningToOpponent() override;
  /// Repairs a friend (bounded by the end of the work) or wears an opponent down.
  void ActionAttacking() override;
  void ActionRunningToCover() override;
  void ActionIdle();
  void StartRunningAnimationAction() override;
  void StartIdleAnimationAction() override;

  /// Timed: a unit on its way that has not moved 0.2 from its stored position dies.
  void CheckStartPosition();
  /// An attack order has reached the unit (the stuck check applies from then on).
  bool sent() const { return sent_; }

  static void Reflect(engine::Reflector<CharacterEngie>& r);

 protected:
  // What the medic changes.
  /// The target search: damaged own vehicles first.
  virtual void FindWork() { findCurrentOpponentEngie(); }
  /// A ranged engineer falls back home from an opponent while any vehicle is left.
  virtual bool RetreatsFromOpponents() const { return !GameModel::vehicles.empty(); }
  /// The friend needs no more work: lives above its start lives.
  virtual bool WorkDone(const BaseCharacter& unit) const { return unit.lives > unit.startLives; }
  /// The idle unit runs to this own-side target: a vehicle.
  virtual bool IdleWakesFor(const BaseCharacter& unit) const { return unit.IsTank; }

  bool OnOtherSide(const BaseCharacter& unit) const { return unit.IsEnemy() != _isEnemy; }
  void PlayStateClip(const std::string& clip) override { PlayAnimation(clip); }
  void StopAgentForAttack() override;
  void BeforeDeathBookkeeping() override;
  float DeathBodySeconds() const override { return 1.f; }

 private:
  bool sent_ = false;
};

}  // namespace game
