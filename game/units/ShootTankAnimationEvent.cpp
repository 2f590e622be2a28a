// The missile relay.
#include "game/units/ShootTankAnimationEvent.h"

namespace game {

void ShootTankAnimationEvent::OnShoot() {
  engine::Component* carrier = _archer.Get();
  // A wrecked or switched-off carrier fires nothing.
  if (!carrier || !carrier->isActiveAndEnabled() || carrier->destroyRequested()) return;
  static const engine::MethodId onForceShoot = engine::MethodIdOf("OnForceShoot");
  carrier->CallMethod(onForceShoot);
}

void ShootTankAnimationEvent::Reflect(engine::Reflector<ShootTankAnimationEvent>& r) {
  r.Field("_archer", &ShootTankAnimationEvent::_archer);
  r.Method("OnShoot", &ShootTankAnimationEvent::OnShoot);
}

}  // namespace game
