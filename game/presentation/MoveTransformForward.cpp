// Velocity holder.
#include "game/presentation/MoveTransformForward.h"

namespace game {

// The only state is _direction, which SetSpeed replaces whole rather than adding to it.
void MoveTransformForward::Reflect(engine::Reflector<MoveTransformForward>& r) {
  r.Field("_direction", &MoveTransformForward::_direction);
}

}  // namespace game
