// The attack radius: idle and attacking states following the unit's attack flag.
#include "game/units/SetAgentRadiusOnAttack.h"

namespace game {

// Switches the agent's radius with two states held in a method pointer: idle waits for the unit to
// attack, and attacking waits for it to stop. Entering idle sets the normal radius at once, while
// the wide one comes from a delayed call made when the attack begins. A unit that is gone or no
// longer acting counts as not attacking, which brings the normal radius back.
void SetAgentRadiusOnAttack::Start() { StartActionIdle(); }

void SetAgentRadiusOnAttack::Update() {
  if (currentAction) (this->*currentAction)();
}

bool SetAgentRadiusOnAttack::UnitAttacking() const {
  // A unit removed at death or victory no longer attacks; its flag is left as it was.
  const SoldierCore* c = _character.Get();
  return c && c->Acting() && c->IsAttacking;
}

void SetAgentRadiusOnAttack::StartActionIdle() {
  if (engine::NavMeshAgent* a = _agent.Get()) a->radius = _radiusNormal;
  currentAction = &SetAgentRadiusOnAttack::ActionIdle;
}

void SetAgentRadiusOnAttack::ActionIdle() {
  if (!UnitAttacking()) return;
  // Scheduled once per attack, since the next line leaves idle. With a delay of 0.5 s, an attack
  // that ends at 0.3 s resets the radius first and is widened afterwards, at 0.5 s.
  Invoke("SetAttackRadius", _delay);
  StartActionAttacking();
}

void SetAgentRadiusOnAttack::StartActionAttacking() { currentAction = &SetAgentRadiusOnAttack::ActionAttacking; }

void SetAgentRadiusOnAttack::ActionAttacking() {
  if (!UnitAttacking()) StartActionIdle();
}

void SetAgentRadiusOnAttack::SetAttackRadius() {
  if (engine::NavMeshAgent* a = _agent.Get()) a->radius = _radiusAttack;
}

void SetAgentRadiusOnAttack::Reflect(engine::Reflector<SetAgentRadiusOnAttack>& r) {
  engine::StepNames<SetAgentRadiusOnAttack>::Name("ActionIdle", &SetAgentRadiusOnAttack::ActionIdle);
  engine::StepNames<SetAgentRadiusOnAttack>::Name("ActionAttacking", &SetAgentRadiusOnAttack::ActionAttacking);
  r.Live("currentAction", &SetAgentRadiusOnAttack::currentAction);
  r.Field("_agent", &SetAgentRadiusOnAttack::_agent)
      .Field("_character", &SetAgentRadiusOnAttack::_character)
      .Field("_radiusNormal", &SetAgentRadiusOnAttack::_radiusNormal)
      .Field("_radiusAttack", &SetAgentRadiusOnAttack::_radiusAttack)
      .Field("_delay", &SetAgentRadiusOnAttack::_delay);
  r.Method("SetAttackRadius", &SetAgentRadiusOnAttack::SetAttackRadius);
}

}  // namespace game
