/*
 * Three independent tests that keep no state and change nothing. A failed test only returns false,
 * so acting on the refusal is left to the caller.
 */
#include "game/network/NetworkRules.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace game {

bool OnBattleField(const engine::World& world, const engine::Vector3& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  for (engine::GameObject* ground : world.FindGameObjectsWithTag("Battle ground")) {
    for (auto* c : ground->GetComponents<engine::Collider>()) {
      const engine::Bounds b = c->bounds();
      // Height gets 50 units of slack: ground centred at y 0 with extent 1 accepts y from -51 to
      // 51.
      if (std::abs(p.x - b.center.x) <= b.extents.x && std::abs(p.z - b.center.z) <= b.extents.z &&
          std::abs(p.y - b.center.y) <= b.extents.y + 50)
        return true;
    }
  }
  return false;
}

// An owner at exactly x 0 has no half. For an owner at -10, -3 passes and -2 does not.
bool OnOwnHalf(float ownerX, float pointX) { return (ownerX < 0 && pointX < -2) || (ownerX > 0 && pointX > 2); }

bool UsableRotation(const engine::Quaternion& q) {
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) return false;
  // This is the squared length, so the limits allow lengths of roughly 0.95 to 1.05.
  const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  return n > 0.9f && n < 1.1f;
}

}  // namespace game
