// Deactivation after each enable.
#include "game/presentation/DeactivateAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void DeactivateAfterTime::Reflect(engine::Reflector<DeactivateAfterTime>& r) {
  r.Field("_deactivateTime", &DeactivateAfterTime::_deactivateTime).Field("_timer", &DeactivateAfterTime::_timer);
}

void DeactivateAfterTime::OnEnable() { _timer = 0; }

void DeactivateAfterTime::Update() {
  _timer += engine::Time::deltaTime();
  if (_timer > _deactivateTime) {
    _timer = 0;
    gameObject().SetActive(false);
  }
}

}  // namespace game
