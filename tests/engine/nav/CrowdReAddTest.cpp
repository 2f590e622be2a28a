// Putting a crowd agent back by hand (ReAddAgent) must leave the crowd exactly as the library's own
// remove and add do: two crowds on one mesh, one re-added each way, compared field by field and
// then stepped side by side.
#include <gtest/gtest.h>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <cstring>
#include <memory>

#include "engine/nav/NavMeshBuilder.h"

using namespace engine;

namespace {

struct CrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};
using CrowdPtr = std::unique_ptr<dtCrowd, CrowdDeleter>;

NavMeshInput Field() {
  NavMeshInput in;
  in.surfaces.push_back({{{-30, 0, -20}, {30, 0, -20}, {30, 0, 20}, {-30, 0, 20}}});
  NavMeshInput::Prism wall;
  wall.footprint = {{-2, -10}, {2, -10}, {2, 10}, {-2, 10}};
  wall.maxY = 3;
  in.prisms.push_back(wall);
  return in;
}

dtCrowdAgentParams Params(float radius, bool held) {
  dtCrowdAgentParams p{};
  p.radius = radius;
  p.height = 2;
  p.maxAcceleration = held ? 0 : 8;
  p.maxSpeed = held ? 0 : 3.5f;
  p.collisionQueryRange = radius * 12;
  p.pathOptimizationRange = radius * 30;
  p.separationWeight = 2;
  p.updateFlags = held ? 0 : DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION;
  return p;
}

// Two crowds that have lived the same life: agents added, moved, one removed to leave a gap.
CrowdPtr Crowd(const dtNavMesh& mesh) {
  CrowdPtr c(dtAllocCrowd());
  EXPECT_TRUE(c->init(16, 2.f, const_cast<dtNavMesh*>(&mesh)));
  SetSteeringQualities(*c);
  const float at[][3] = {{-20, 0, -5}, {-18, 0, 3}, {-10, 0, 0}, {10, 0, 4}, {-12, 0, 1}, {20, 0, -6}};
  for (int i = 0; i < 6; ++i) {
    const dtCrowdAgentParams p = i == 2 ? Params(1.5f, true) : Params(0.5f, false);
    c->addAgent(at[i], &p);
  }
  const dtQueryFilter* filter = c->getFilter(0);
  const float goal[3] = {15, 0, 0};
  float ext[3] = {2, 2, 2}, nearest[3];
  dtPolyRef ref = 0;
  c->getNavMeshQuery()->findNearestPoly(goal, ext, filter, &ref, nearest);
  for (int i : {0, 1, 4}) c->requestMoveTarget(i, ref, nearest);
  for (int s = 0; s < 20; ++s) c->update(0.05f, nullptr);
  c->removeAgent(1);  // a lower free slot: an add takes it
  return c;
}

void ExpectSameAgents(dtCrowd& a, dtCrowd& b, const char* when) {
  for (int i = 0; i < a.getAgentCount(); ++i) {
    SCOPED_TRACE(testing::Message() << when << ", slot " << i);
    const dtCrowdAgent& x = *a.getAgent(i);
    const dtCrowdAgent& y = *b.getAgent(i);
    ASSERT_EQ(x.active, y.active);
    if (!x.active) continue;
    EXPECT_EQ(x.state, y.state);
    EXPECT_EQ(x.partial, y.partial);
    EXPECT_EQ(x.corridor.getFirstPoly(), y.corridor.getFirstPoly());
    EXPECT_EQ(x.corridor.getPathCount(), y.corridor.getPathCount());
    EXPECT_EQ(0, std::memcmp(x.corridor.getPos(), y.corridor.getPos(), 3 * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(x.corridor.getTarget(), y.corridor.getTarget(), 3 * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(x.boundary.getCenter(), y.boundary.getCenter(), 3 * sizeof(float)));
    EXPECT_EQ(x.boundary.getSegmentCount(), y.boundary.getSegmentCount());
    EXPECT_EQ(x.topologyOptTime, y.topologyOptTime);
    EXPECT_EQ(x.nneis, y.nneis);
    EXPECT_EQ(x.desiredSpeed, y.desiredSpeed);
    EXPECT_EQ(0, std::memcmp(x.npos, y.npos, sizeof x.npos));
    EXPECT_EQ(0, std::memcmp(x.dvel, y.dvel, sizeof x.dvel));
    EXPECT_EQ(0, std::memcmp(x.nvel, y.nvel, sizeof x.nvel));
    EXPECT_EQ(0, std::memcmp(x.vel, y.vel, sizeof x.vel));
    EXPECT_EQ(0, std::memcmp(&x.params, &y.params, sizeof x.params));
    EXPECT_EQ(x.targetState, y.targetState);
    EXPECT_EQ(x.targetReplanTime, y.targetReplanTime);
  }
}

TEST(CrowdReAdd, LeavesTheCrowdAsTheLibrarysRemoveAndAdd) {
  const NavMeshBuildResult built = BuildNavMesh(Field(), NavMeshBuildSettings{});
  ASSERT_TRUE(built.mesh) << built.error;
  CrowdPtr byLibrary = Crowd(*built.mesh);
  CrowdPtr byHand = Crowd(*built.mesh);
  ExpectSameAgents(*byLibrary, *byHand, "before");

  // Slot 2 is a held stand-in, slot 3 a walker; both go back where they stand, each sinking into
  // the lowest free slot (1, then 2).
  for (int now : {2, 3}) {
    const dtCrowdAgent& before = *byLibrary->getAgent(now);
    float at[3];
    std::memcpy(at, before.npos, sizeof at);
    const dtCrowdAgentParams p = before.params;
    byLibrary->removeAgent(now);
    const int libSlot = byLibrary->addAgent(at, &p);
    ASSERT_GE(libSlot, 0);
    const dtCrowdAgent& added = *byLibrary->getAgent(libSlot);
    const int handSlot = ReAddAgent(*byHand, now, p, added.corridor.getFirstPoly(), added.npos);
    EXPECT_EQ(handSlot, libSlot);
  }
  ExpectSameAgents(*byLibrary, *byHand, "after the re-adds");
  for (int s = 0; s < 30; ++s) {
    byLibrary->update(0.05f, nullptr);
    byHand->update(0.05f, nullptr);
  }
  ExpectSameAgents(*byLibrary, *byHand, "stepped on");
}

}  // namespace
