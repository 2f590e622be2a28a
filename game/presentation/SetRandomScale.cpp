// Random uniform scale.
#include "game/presentation/SetRandomScale.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// Draws one number between _minScale and _maxScale at start and uses it for all three axes,
// replacing the local scale the object had.
void SetRandomScale::Reflect(engine::Reflector<SetRandomScale>& r) {
  r.Field("_minScale", &SetRandomScale::_minScale).Field("_maxScale", &SetRandomScale::_maxScale);
}

void SetRandomScale::Start() {
  const float s = Draws(*this).Range(_minScale, _maxScale);
  transform().SetLocalScale(engine::Vector3(s));
}

}  // namespace game
