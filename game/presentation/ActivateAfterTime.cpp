// Delayed activation.
#include "game/presentation/ActivateAfterTime.h"

#include "engine/core/GameObject.h"

namespace game {

void ActivateAfterTime::Reflect(engine::Reflector<ActivateAfterTime>& r) {
  r.Field("_time", &ActivateAfterTime::_time)
      .Field("_objectToActivate", &ActivateAfterTime::_objectToActivate)
      .Method("ActivateObject", &ActivateAfterTime::ActivateObject);
}

void ActivateAfterTime::Start() {
  if (engine::GameObject* o = _objectToActivate.Get()) o->SetActive(false);
  // The method is named by string here and in Reflect, so the two must stay alike.
  Invoke("ActivateObject", _time);
}

// The reference is resolved again because the object may have gone during the wait; then nothing
// happens.
void ActivateAfterTime::ActivateObject() {
  if (engine::GameObject* o = _objectToActivate.Get()) o->SetActive(true);
}

}  // namespace game
