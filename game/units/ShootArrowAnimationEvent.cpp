// The shot relay: a controller that is gone or switched off (a retreat disables it) hears nothing.
#include "game/units/ShootArrowAnimationEvent.h"

namespace game {

namespace {
archer* Listening(const engine::Ref<archer>& a) {
  archer* c = a.Get();
  return c && c->isActiveAndEnabled() && !c->destroyRequested() ? c : nullptr;
}
}  // namespace

void ShootArrowAnimationEvent::OnShoot() {
  if (archer* a = Listening(_archer)) a->ShootVisualArrow();
}

void ShootArrowAnimationEvent::OnStop() {
  if (archer* a = Listening(_archer)) a->ForceStopShooting();
}

void ShootArrowAnimationEvent::Reflect(engine::Reflector<ShootArrowAnimationEvent>& r) {
  r.Field("_archer", &ShootArrowAnimationEvent::_archer);
  r.Method("OnShoot", &ShootArrowAnimationEvent::OnShoot).Method("OnStop", &ShootArrowAnimationEvent::OnStop);
}

}  // namespace game
