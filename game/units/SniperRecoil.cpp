// The recoil curve: kick, return, done.
#include "game/units/SniperRecoil.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

// Plays a recoil once by changing AddedHeight over time, first in a kick and then in a return,
// with Update running the current step through a method pointer. Entering either phase resets the
// timer, height and strength, and the component removes itself after the return.
void SniperRecoil::Start() { StartActionKick(); }

void SniperRecoil::Update() {
  if (currentAction) (this->*currentAction)();
}

void SniperRecoil::StartActionKick() {
  currentAction = &SniperRecoil::ActionKick;
  AddedHeight = 0;
  timer = 0;
  strength = 2;
}

void SniperRecoil::ActionKick() {
  const float dt = engine::Time::deltaTime();
  timer += dt;
  // The rise starts at 3 * 2 = 6 per second and slows as strength drops by 1 per second; past 2 s
  // it would turn into a fall.
  AddedHeight += dt * 3 * strength;
  strength -= dt;
  if (timer > kickDuration) StartActionReturn();
}

void SniperRecoil::StartActionReturn() {
  currentAction = &SniperRecoil::ActionReturn;
  // The return starts from 0, not from the kick's peak, and sinks by 0.05 * 1.5 = 0.075 per
  // second.
  AddedHeight = 0;
  timer = 0;
  strength = 1.5f;
}

void SniperRecoil::ActionReturn() {
  const float dt = engine::Time::deltaTime();
  timer += dt;
  AddedHeight += dt * -0.05f * strength;
  if (timer > returnDuration) {
    FinishRecoil();
    // Destroys this component, not its game object; the height is already back to 0.
    world().Destroy(this);
  }
}

void SniperRecoil::FinishRecoil() {
  currentAction = &SniperRecoil::ActionNone;
  timer = 0;
  AddedHeight = 0;
  strength = 1;
}

void SniperRecoil::Reflect(engine::Reflector<SniperRecoil>& r) {
  engine::StepNames<SniperRecoil>::Name("ActionNone", &SniperRecoil::ActionNone);
  engine::StepNames<SniperRecoil>::Name("ActionKick", &SniperRecoil::ActionKick);
  engine::StepNames<SniperRecoil>::Name("ActionReturn", &SniperRecoil::ActionReturn);
  r.Live("currentAction", &SniperRecoil::currentAction)
      .Live("timer", &SniperRecoil::timer)
      .Live("strength", &SniperRecoil::strength);
  r.Field("kickDuration", &SniperRecoil::kickDuration).Field("returnDuration", &SniperRecoil::returnDuration);
}

}  // namespace game
