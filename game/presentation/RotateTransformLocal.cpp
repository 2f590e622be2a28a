// Steady spin about own axes.
#include "game/presentation/RotateTransformLocal.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

// Each Update turns by the rate times the frame's length: 90 degrees per second over 0.02 seconds
// gives 1.8 degrees.
void RotateTransformLocal::Reflect(engine::Reflector<RotateTransformLocal>& r) {
  r.Field("_rotation", &RotateTransformLocal::_rotation);
}

void RotateTransformLocal::Update() { transform().Rotate(_rotation * engine::Time::deltaTime(), engine::Space::Self); }

}  // namespace game
