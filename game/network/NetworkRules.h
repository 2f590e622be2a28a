// What the host checks in the arguments of a client's command: a point on the battle field, on the
// sender's own half, a usable rotation. Network peers are outside input.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

/// Finite, and within the ground (every object tagged "Battle ground" with a collider) on x and z.
bool OnBattleField(const engine::World& world, const engine::Vector3& point);
/// A player object at `ownerX` may deploy at `pointX`: its own half, beyond the 2-unit middle strip.
bool OnOwnHalf(float ownerX, float pointX);
/// Finite and of about unit length.
bool UsableRotation(const engine::Quaternion& q);

}  // namespace game
