// Random mirroring.
#include "game/presentation/RandomFlipX.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// Start draws one value and, above 0.5, negates the local x scale, so the size stays and a
// mirrored object turns back.
void RandomFlipX::Reflect(engine::Reflector<RandomFlipX>&) {}

void RandomFlipX::Start() {
  if (!(Draws(*this).Value() > 0.5f)) return;
  engine::Vector3 scale = transform().localScale();
  scale.x = -scale.x;
  transform().SetLocalScale(scale);
}

}  // namespace game
