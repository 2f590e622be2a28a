// The missile tube: ready, launch, reload.
#include "game/vehicles/TankMissileContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/units/Arrow.h"

namespace game {

// Runs one launch tube as a two-state machine held in the member pointer _action, which Update
// calls each frame. A launch accepted in the ready state hides the resting missile, zeroes the
// timer, switches to reloading and throws a new missile; when the timer passes _timerMax the tube
// is ready and the resting missile shows again. The loaded() test compares that same pointer, so
// no separate flag has to be kept in step. LaunchFromNextTube spreads launches over several tubes.
void TankMissileContainer::Start() {
  if (engine::GameObject* fx = _firingParticles.Get()) fx->SetActive(false);
  StartActionReady();
}

void TankMissileContainer::Update() {
  if (_action) (this->*_action)();
}

void TankMissileContainer::StartActionReady() {
  _action = &TankMissileContainer::ActionReady;
  if (engine::Renderer* r = _stationaryMissileRenderer.Get()) r->SetEnabled(true);
}

void TankMissileContainer::ActionReloading() {
  timer += engine::Time::deltaTime();
  if (timer > _timerMax) StartActionReady();
}

void TankMissileContainer::HideStationaryMissile() {
  if (engine::Renderer* r = _stationaryMissileRenderer.Get()) r->SetEnabled(false);
}

void TankMissileContainer::LaunchMissileCommand(engine::GameObject* owner, engine::Transform* target) {
  (void)target;  // the missile flies along the launch point and hits whatever it meets
  // A command that comes during the reload is dropped, not queued.
  if (!loaded()) return;
  if (_rendererDisableDelay > 0) Invoke("HideStationaryMissile", _rendererDisableDelay);
  else HideStationaryMissile();
  timer = 0;
  // The reload starts before the template is looked up, so a tube that can't create its missile
  // still waits the full time.
  _action = &TankMissileContainer::ActionReloading;
  if (engine::GameObject* fx = _firingParticles.Get()) fx->SetActive(true);

  const auto tpl = _missileTemplate.Get();
  if (!tpl) {
    engine::Debug::LogWarning(gameObject().name + ": no missile template at '" + _missileTemplate.path() + "'");
    return;
  }
  engine::GameObject* missile = engine::Instantiate(*tpl, &transform());
  if (!missile) return;
  const engine::Transform* launch = _launchPoint.Get();
  const engine::Transform& axes = launch ? *launch : transform();
  missile->transform().SetPosition(axes.position());
  // The missile is still a child of the tube here, so zero local angles give it the tube's
  // heading; this must come before the detaching below.
  missile->transform().SetLocalEulerAngles(engine::Vector3(0));
  if (auto* arrow = missile->GetComponent<Arrow>()) arrow->arrowOwner = owner;
  missile->transform().SetParent(nullptr);
  engine::Debug::Log("TANK MISSILE: " + (owner ? owner->name : std::string("?")) + " from " + gameObject().name);
  // The force is set in the launch point's axes and turned into world space: by default 1700
  // forward and 100 downward.
  if (auto* body = missile->GetComponent<engine::Rigidbody>())
    body->AddForce(axes.TransformDirection(engine::Vector3(0, _addForceHeight, static_cast<float>(_force))));
}

void LaunchFromNextTube(const std::vector<engine::Ref<TankMissileContainer>>& tubes, int& index,
                        engine::GameObject* owner, engine::Transform* target) {
  if (tubes.empty()) return;
  // The caller keeps the index, and a value that no longer fits the list starts over at 0.
  if (index < 0 || index >= static_cast<int>(tubes.size())) index = 0;
  if (TankMissileContainer* tube = tubes[static_cast<size_t>(index)].Get()) tube->LaunchMissileCommand(owner, target);
  // The index moves on even if the tube was missing or still reloading. With three tubes, 2
  // becomes (2 + 1) % 3 = 0.
  index = (index + 1) % static_cast<int>(tubes.size());
}

void TankMissileContainer::Reflect(engine::Reflector<TankMissileContainer>& r) {
  engine::StepNames<TankMissileContainer>::Name("ActionReady", &TankMissileContainer::ActionReady);
  engine::StepNames<TankMissileContainer>::Name("ActionReloading", &TankMissileContainer::ActionReloading);
  r.Live("_action", &TankMissileContainer::_action);
  r.Field("_stationaryMissileRenderer", &TankMissileContainer::_stationaryMissileRenderer)
      .Field("_launchPoint", &TankMissileContainer::_launchPoint)
      .Field("_missileTemplate", &TankMissileContainer::_missileTemplate)
      .Field("_firingParticles", &TankMissileContainer::_firingParticles)
      .Field("_timerMax", &TankMissileContainer::_timerMax)
      .Field("_force", &TankMissileContainer::_force)
      .Field("_addForceHeight", &TankMissileContainer::_addForceHeight)
      .Field("_rendererDisableDelay", &TankMissileContainer::_rendererDisableDelay)
      .Field("timer", &TankMissileContainer::timer);
  r.Method("HideStationaryMissile", &TankMissileContainer::HideStationaryMissile);
}

}  // namespace game
