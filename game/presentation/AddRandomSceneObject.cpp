// A random child object by chance.
#include "game/presentation/AddRandomSceneObject.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

void AddRandomSceneObject::Reflect(engine::Reflector<AddRandomSceneObject>& r) {
  r.Field("_scaleMultiplier", &AddRandomSceneObject::_scaleMultiplier)
      .Field("_chance", &AddRandomSceneObject::_chance)
      .Field("_templates", &AddRandomSceneObject::_templates);
}

void AddRandomSceneObject::Start() {
  // At or above: with _chance 0 a draw of exactly 0 still adds one (removal by chance is strict).
  if (!(Draws(*this).Value() >= 1 - _chance)) return;
  AddRandomChild(*this, _templates, _scaleMultiplier);
}

}  // namespace game
