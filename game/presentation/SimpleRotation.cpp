// Spin about own up.
#include "game/presentation/SimpleRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

// Turns the object every frame by speed times the frame time, negated so that positive speeds run
// anticlockwise from above.
void SimpleRotation::Reflect(engine::Reflector<SimpleRotation>& r) { r.Field("speed", &SimpleRotation::speed); }

void SimpleRotation::Update() {
  transform().Rotate(engine::math::Up, -speed * engine::Time::deltaTime(), engine::Space::Self);
}

}  // namespace game
