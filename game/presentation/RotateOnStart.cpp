// Random turn.
#include "game/presentation/RotateOnStart.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// Start draws one angle from the game's stream and adds it to the turn the object already has.
void RotateOnStart::Reflect(engine::Reflector<RotateOnStart>&) {}

void RotateOnStart::Start() { transform().Rotate(engine::math::Up, static_cast<float>(Draws(*this).Range(0, 359))); }

}  // namespace game
