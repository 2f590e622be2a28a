// Random height.
#include "game/presentation/SetRandomHeight.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// Start schedules ApplyRandomHeight by its reflected name, which must match the string given to
// Invoke. The draw replaces the y scale alone: (2, 3, 2) may become (2, 1.5, 2).
void SetRandomHeight::Reflect(engine::Reflector<SetRandomHeight>& r) {
  r.Field("delay", &SetRandomHeight::delay).Method("ApplyRandomHeight", &SetRandomHeight::ApplyRandomHeight);
}

void SetRandomHeight::Start() { Invoke("ApplyRandomHeight", delay); }

void SetRandomHeight::ApplyRandomHeight() {
  engine::Vector3 scale = transform().localScale();
  scale.y = Draws(*this).Range(1.f, 4.f);
  transform().SetLocalScale(scale);
}

}  // namespace game
