// A world with navigation helpers: ground, box obstacles and agents built in a line or two.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "support/WorldTest.h"

namespace nav_test {

using engine::Vector3;

class NavTest : public testing_support::WorldTest {
 protected:
  engine::NavMesh& nav() { return w().Module<engine::NavMesh>(); }

  engine::NavMeshSurface* Ground(Vector3 size = {60, 0, 40}, Vector3 at = {0, 0, 0}) {
    auto* go = w().CreateObject("Ground");
    go->transform().SetPosition(at);
    auto* s = go->AddComponent<engine::NavMeshSurface>();
    s->size = size;
    return s;
  }

  engine::NavMeshObstacle* Box(Vector3 at, Vector3 size, bool carving = true) {
    auto* go = w().CreateObject("Obstacle");
    go->transform().SetPosition(at);
    go->SetActive(false);
    auto* o = go->AddComponent<engine::NavMeshObstacle>();
    o->size = size;
    o->center = {0, size.y * 0.5f, 0};
    o->carving = carving;
    go->SetActive(true);
    return o;
  }

  engine::NavMeshAgent* Agent(Vector3 at, float speed = 4.f) {
    auto* go = w().CreateObject("Agent");
    go->transform().SetPosition(at);
    // Fields first, then enable: the crowd slot takes them from OnEnable.
    go->SetActive(false);
    auto* a = go->AddComponent<engine::NavMeshAgent>();
    a->speed = speed;
    go->SetActive(true);
    return a;
  }

  /// Steps until every agent has arrived (has a destination, no path, nothing pending).
  bool RunUntilArrived(engine::NavMeshAgent* a, float seconds) {
    return w().RunUntil([&] { return !a->pathPending() && !a->hasPath(); }, seconds);
  }
};

/// Horizontal distance from `p` to the box obstacle's footprint; 0 inside it.
inline float DistanceToFootprint(const engine::NavMeshObstacle& o, const Vector3& p) {
  const Vector3 c = o.transform().position() + o.center;
  const float dx = std::max(0.f, std::abs(p.x - c.x) - o.size.x * 0.5f);
  const float dz = std::max(0.f, std::abs(p.z - c.z) - o.size.z * 0.5f);
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace nav_test
