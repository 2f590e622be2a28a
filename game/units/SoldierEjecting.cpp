// The ejection flight: rise 3 s on the jet, coast 1 s, glide until low or 5 s, then land.
#include "game/units/SoldierEjecting.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"

namespace game {

namespace {
// Flies an ejected soldier as a chain of steps held in a member function pointer: Update calls
// whichever step is current, and the step itself moves the pointer on when its time is up. One
// timer serves every step, so the hand-overs from rise to coast and from coast to glide set it
// back to zero. The steps push the rigid body instead of moving it. Landing swaps this object for
// a unit made from the template and registered for its side.
constexpr float kRiseSeconds = 3, kCoastSeconds = 1, kGlideSeconds = 5;
constexpr float kRiseForce = 10000;                     // upward, per second, world axes
constexpr float kGlideLift = 8000, kGlideForward = 3000;  // per second, the body's own axes
constexpr float kLandBelow = 4;
constexpr float kLandingHeight = 3;
}  // namespace

void SoldierEjecting::Start() {
  transform().Rotate(engine::Vector3(0, static_cast<float>(engine::Random::Range(0, 359)), 0));
  currentAction = &SoldierEjecting::ActionRise;
  SetFlameEmission(true);
}

void SoldierEjecting::Update() {
  if (currentAction) (this->*currentAction)();
}

void SoldierEjecting::SetFlameEmission(bool on) {
  for (const auto& p : _particles)
    if (engine::ParticleSystem* ps = p.Get()) ps->SetEmissionEnabled(on);
}

void SoldierEjecting::ActionRise() {
  const float dt = engine::Time::deltaTime();
  timer += dt;
  // Scaled by the frame time, so a second of pushes adds up to kRiseForce at any frame rate: at
  // 0.02 s a frame each push is 200.
  if (engine::Rigidbody* b = _body.Get()) b->AddForce({0, dt * kRiseForce, 0});
  if (timer > kRiseSeconds) {
    timer = 0;
    SetFlameEmission(false);
    currentAction = &SoldierEjecting::ActionCoast;
  }
}

void SoldierEjecting::ActionCoast() {
  timer += engine::Time::deltaTime();
  if (timer > kCoastSeconds) {
    timer = 0;
    currentAction = &SoldierEjecting::ActionGlide;
    SetFlameEmission(true);
  }
}

void SoldierEjecting::ActionGlide() {
  const float dt = engine::Time::deltaTime();
  engine::Rigidbody* b = _body.Get();
  // The body's rotation turns the push into world axes, so a tilted body is lifted along its own
  // up axis. A 0.02 s frame gives 160 up and 60 forward.
  if (b) b->AddForce(b->transform().rotation() * engine::Vector3(0, dt * kGlideLift, dt * kGlideForward));
  timer += dt;
  const float height = b ? b->transform().position().y : transform().position().y;
  // The height is world y, not clearance over the ground; the time limit ends a glide that never
  // gets that low.
  if (height < kLandBelow || timer > kGlideSeconds) Land();
}

void SoldierEjecting::Land() {
  // Cleared first, so a further Update does nothing and cannot land a second unit.
  currentAction = nullptr;
  engine::Vector3 at = _body ? _body->transform().position() : transform().position();
  at.y = kLandingHeight;
  // With an empty template no unit is made or registered, but this object is still removed.
  if (auto t = _soldierTemplate.Get()) {
    engine::GameObject* unit = engine::Instantiate(*t, at, engine::math::Identity());
    if (IsEnemy) GameModel::RegisterEnemyTroop(&unit->transform());
    else GameModel::RegisterDeployedUnit(&unit->transform());
  }
  world().Destroy(&gameObject());
}

void SoldierEjecting::Reflect(engine::Reflector<SoldierEjecting>& r) {
  engine::StepNames<SoldierEjecting>::Name("ActionRise", &SoldierEjecting::ActionRise);
  engine::StepNames<SoldierEjecting>::Name("ActionCoast", &SoldierEjecting::ActionCoast);
  engine::StepNames<SoldierEjecting>::Name("ActionGlide", &SoldierEjecting::ActionGlide);
  r.Live("currentAction", &SoldierEjecting::currentAction)
      .Live("timer", &SoldierEjecting::timer);
  r.Field("_body", &SoldierEjecting::_body)
      .Field("_particles", &SoldierEjecting::_particles)
      .Field("_soldierTemplate", &SoldierEjecting::_soldierTemplate)
      .Field("_flame", &SoldierEjecting::_flame)
      .Field("IsEnemy", &SoldierEjecting::IsEnemy);
}

}  // namespace game
