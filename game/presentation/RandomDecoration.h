// What the random decorators share: the stream they draw from, adding a random child template, and
// a random push.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace game {

/// Decorators draw from the game's stream: several of them shape scenery that units walk around.
engine::RandomStream& Draws(const engine::Component& decorator);

/// Adds one of `templates`, drawn at random, as a child of `owner` in its place and turn, scaled by
/// `scale`; nothing for an empty list or a missing template.
engine::GameObject* AddRandomChild(const engine::Component& owner,
                                   const std::vector<engine::AssetRef<engine::Template>>& templates, float scale);

/// Three whole numbers in [-max, max), drawn x, y, z; none drawn and zero for max <= 0.
engine::Vector3 RandomPush(engine::RandomStream& random, int max);

}  // namespace game
