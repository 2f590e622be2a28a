// Late fixed turn.
#include "game/presentation/LateRotate.h"

#include "engine/core/Transform.h"

namespace game {

void LateRotate::Reflect(engine::Reflector<LateRotate>& r) { r.Field("_rotation", &LateRotate::_rotation); }

// Not scaled by time on purpose: on a bone the animation resets every frame it is a pose offset.
void LateRotate::LateUpdate() { transform().Rotate(_rotation, engine::Space::Self); }

}  // namespace game
