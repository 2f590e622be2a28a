// The nearest-polygon search that asks a small box first must answer exactly as Detour's own over
// the whole box: seeded points on, above, below and beside a field with a raised deck, a ramp-less
// platform under a bridge and carved walls, for the boxes the game searches with.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstring>
#include <memory>
#include <random>

#include "engine/nav/NavMeshBuilder.h"

using namespace engine;

namespace {

NavMeshInput LayeredField() {
  NavMeshInput in;
  auto quad = [&](float x0, float z0, float x1, float z1, float y) {
    in.surfaces.push_back({{{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}});
  };
  quad(-40, -30, 40, 30, 0);   // the field
  quad(-30, -20, -10, 0, 1.5f);  // a deck, higher than a step
  quad(5, -5, 25, 5, 4);        // a bridge over the field
  quad(10, 10, 14, 14, 0.3f);   // a low slab, within a step
  NavMeshInput::Prism wall;
  wall.footprint = {{-2, 5}, {2, 5}, {2, 25}, {-2, 25}};
  wall.maxY = 3;
  in.prisms.push_back(wall);
  return in;
}

TEST(NearestPoly, AnswersAsDetoursSearchOverTheWholeBox) {
  NavMeshBuildSettings settings;
  settings.tileSize = 48;  // many tiles, so boxes cross tile borders
  settings.cellSize = 0.25f;  // and bounds close around the polygons
  const NavMeshBuildResult built = BuildNavMesh(LayeredField(), settings);
  ASSERT_TRUE(built.mesh) << built.error;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
  ASSERT_TRUE(dtStatusSucceed(query->init(built.mesh.get(), 256)));
  const float climb = MaxWalkableClimb(*built.mesh);
  EXPECT_FLOAT_EQ(climb, settings.agentMaxClimb);
  const dtQueryFilter filter;

  std::mt19937 rng(12);
  std::uniform_real_distribution<float> u(-1.f, 1.f);
  const float boxes[][3] = {{10, 10, 10}, {1, 2, 1}, {2.5f, 2.5f, 2.5f}, {4, 0.4f, 4}, {1.5f, 1.5f, 1.5f}};
  int found = 0, total = 0;
  for (const auto& box : boxes)
    for (int i = 0; i < 3000; ++i) {
      // Anywhere over the field and a little beyond it, from under the ground to above the bridge.
      const float at[3] = {48 * u(rng), 2 + 3 * u(rng), 38 * u(rng)};
      dtPolyRef want = 0, got = 0;
      float wantAt[3] = {-1, -1, -1}, gotAt[3] = {-1, -1, -1};
      const dtStatus a = query->findNearestPoly(at, box, &filter, &want, wantAt);
      const dtStatus b = FindNearestPoly(*query, climb, at, box, filter, &got, gotAt);
      ASSERT_EQ(a, b);
      ASSERT_EQ(want, got) << "at " << at[0] << " " << at[1] << " " << at[2] << " box " << box[0];
      ASSERT_EQ(std::memcmp(wantAt, gotAt, sizeof wantAt), 0);
      found += want != 0;
      ++total;
    }
  EXPECT_GT(found, total / 2);  // most points find a polygon, so the answers mean something
  EXPECT_LT(found, total);      // and some do not
}

}  // namespace
