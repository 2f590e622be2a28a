// Widens a unit's navigation agent while it attacks, so that attackers spread around a target.
#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/units/SoldierCore.h"

namespace game {

class SetAgentRadiusOnAttack : public engine::Component {
 public:
  using Action = void (SetAgentRadiusOnAttack::*)();

  engine::Ref<engine::NavMeshAgent> _agent;
  engine::Ref<SoldierCore> _character;
  float _radiusNormal = 1;
  float _radiusAttack = 2;
  float _delay = 0.5f;  ///< seconds from the attack's start to the wide radius

  Action currentAction = nullptr;

  void Start() override;
  void Update() override;
  /// Timed: the wide radius. Never cancelled, so a short attack leaves it until the next ends.
  void SetAttackRadius();

  static void Reflect(engine::Reflector<SetAgentRadiusOnAttack>& r);

 private:
  void StartActionIdle();
  void ActionIdle();
  void StartActionAttacking();
  void ActionAttacking();
  bool UnitAttacking() const;
};

}  // namespace game
