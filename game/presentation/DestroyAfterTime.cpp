// Deletion after a time, counted in frames.
#include "game/presentation/DestroyAfterTime.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void DestroyAfterTime::Reflect(engine::Reflector<DestroyAfterTime>& r) {
  r.Field("TimerMax", &DestroyAfterTime::TimerMax).Field("elapsed", &DestroyAfterTime::elapsed);
}

void DestroyAfterTime::Update() {
  elapsed += engine::Time::deltaTime();
  if (elapsed > TimerMax) world().Destroy(&gameObject());
}

}  // namespace game
