// Fixed world rotation.
#include "game/presentation/SetRotationOnStart.h"

#include "engine/core/Transform.h"

namespace game {

// Replaces the object's world rotation with _eulerAngles once at start; later turns by other code
// are left alone.
void SetRotationOnStart::Reflect(engine::Reflector<SetRotationOnStart>& r) {
  r.Field("_eulerAngles", &SetRotationOnStart::_eulerAngles);
}

void SetRotationOnStart::Start() { transform().SetEulerAngles(_eulerAngles); }

}  // namespace game
