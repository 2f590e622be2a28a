// Steady drift.
#include "game/presentation/MoveTransform.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void MoveTransform::Reflect(engine::Reflector<MoveTransform>& r) {
  r.Field("_direction", &MoveTransform::_direction).Field("_space", &MoveTransform::_space);
}

void MoveTransform::Update() {
  // Multiplying by the frame time keeps the speed independent of frame rate: a _direction of 5
  // along x moves 0.1 in a 0.02 s frame.
  transform().Translate(_direction * engine::Time::deltaTime(),
                        _space == TransformSpace::World ? engine::Space::World : engine::Space::Self);
}

}  // namespace game
