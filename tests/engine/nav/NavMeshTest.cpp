// Building the mesh from surfaces and obstacles, rebuild triggers, and the queries on it.
#include <gtest/gtest.h>
#include "engine/core/JsonCodec.h"

#include "NavFixture.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "support/TypesRegistration.h"

// The scene test below looks up its component types by name, so they have to be registered before
// it runs.
static testing_support::TypesRegistration reg{engine::RegisterNavTypes};

namespace nav_test {
namespace {

using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;

TEST_F(NavTest, NoSurfaceBuildsNoMeshQuietly) {
  // Having no surface returns false but is not an error, hence the empty log at the end; a surface
  // that cannot be built does log.
  EXPECT_FALSE(nav().Build());
  EXPECT_FALSE(nav().hasMesh());
  NavMeshHit hit;
  EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 5, hit));
  NavMeshPath path;
  EXPECT_FALSE(nav().CalculatePath({0, 0, 0}, {1, 0, 1}, path));
  // The status is set on failure too, so a caller can read it without checking the return value
  // first.
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(NavTest, SamplePositionFindsTheGroundWithinReach) {
  // Raised to y = 2, so a search that took the ground to be at height 0 would fail the checks.
  Ground({60, 0, 40}, {0, 2, 0});
  ASSERT_TRUE(nav().Build());
  struct Case {
    Vector3 point;
    float maxDistance;
    bool found;
  } cases[] = {
      {{5, 3, 5}, 2.f, true},     // above the ground
      {{5, 2, 5}, 0.1f, true},    // on it
      {{5, 6, 5}, 2.f, false},    // too high for the reach
      {{45, 2, 5}, 5.f, false},   // beyond the edge
      {{29, 2, 0}, 3.f, true},    // just past the eroded edge, back within reach
  };
  for (const auto& c : cases) {
    NavMeshHit hit;
    EXPECT_EQ(nav().SamplePosition(c.point, c.maxDistance, hit), c.found) << c.point.x << "," << c.point.y;
    // The flag inside the hit must agree with the return value for misses as well.
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
      EXPECT_NEAR(hit.position.y, 2.f, 0.3f);
      EXPECT_LE(hit.distance, c.maxDistance);
      EXPECT_LT(std::abs(hit.position.x), 30.f - 0.4f);  // eroded by the agent radius
    }
  }
}

TEST_F(NavTest, CarvedBoxIsCutOutAndPathsGoAroundIt) {
  Ground();
  auto* wall = Box({0, 0, 0}, {2, 3, 20});
  ASSERT_TRUE(nav().Build());

  NavMeshHit hit;
  EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 0.5f, hit)) << "the box's floor must be carved";

  NavMeshPath path;
  ASSERT_TRUE(nav().CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // Start, goal and at least one bend between them.
  ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the wall";
  EXPECT_NEAR(path.corners.front().x, -10, 0.01f);
  EXPECT_NEAR(path.corners.back().x, 10, 0.01f);
  for (size_t i = 0; i < path.corners.size(); ++i) {
    EXPECT_GT(DistanceToFootprint(*wall, path.corners[i]), 0.25f) << "corner " << i;
  }
  // Going round a 20-unit wall means passing beyond one of its ends.
  bool pastAnEnd = false;
  for (const auto& c : path.corners) pastAnEnd = pastAnEnd || std::abs(c.z) >= 10.f;
  EXPECT_TRUE(pastAnEnd);

  // Raycast returns true when something blocks the way, and the hit then holds the place where the
  // walk ends. The wall's face is at x = -1, so that place has to lie between -2.1 and -1.
  EXPECT_TRUE(nav().Raycast({-10, 0, 0}, {10, 0, 0}, hit)) << "the wall blocks the straight walk";
  EXPECT_LT(hit.position.x, -1.f);
  EXPECT_GT(hit.position.x, -2.1f) << "at the wall, less the agent radius and a cell";
  // z = 15 is 5 units beyond the wall's end, clear of the margin carved around it.
  EXPECT_FALSE(nav().Raycast({-10, 0, 15}, {10, 0, 15}, hit)) << "nothing blocks past the wall's end";
}

TEST_F(NavTest, PathToAWalledOffGoalIsPartial) {
  Ground();
  // A closed ring of four boxes around (15, 0, 0).
  Box({15, 0, -4}, {9, 2, 1});
  // The long boxes cover x 10.5..19.5 and the side boxes z -4.5..4.5, so they overlap at the
  // corners and leave no gap. The goal stands on open ground inside, x 11.5..18.5 and z -3.5..3.5.
  Box({15, 0, 4}, {9, 2, 1});
  Box({11, 0, 0}, {1, 2, 9});
  Box({19, 0, 0}, {1, 2, 9});
  ASSERT_TRUE(nav().Build());
  NavMeshPath path;
  // The call succeeds even though the goal cannot be reached; only the status tells a partial path
  // from a complete one.
  ASSERT_TRUE(nav().CalculatePath({-20, 0, 0}, {15, 0, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST_F(NavTest, RebuildsAreDebouncedToOnePerFrame) {
  Ground();
  Frames(1);
  EXPECT_EQ(nav().buildCount(), 1) << "enabling a surface builds at the end of the frame";
  ASSERT_TRUE(nav().hasMesh());

  std::vector<engine::NavMeshObstacle*> boxes;
  // The boxes stand at x = -10, 0 and 10, so boxes[2] is the one at x = 10 that is destroyed
  // below.
  for (int i = 0; i < 3; ++i) boxes.push_back(Box({-10.f + 10.f * i, 0, 0}, {2, 2, 2}));
  // Enabling an obstacle only marks the mesh as out of date; the work waits for the frame, which
  // is how three requests become one build.
  EXPECT_TRUE(nav().rebuildPending());
  Frames(1);
  EXPECT_EQ(nav().buildCount(), 2) << "three obstacles in one frame, one rebuild";
  Frames(3);
  EXPECT_EQ(nav().buildCount(), 2) << "nothing changed, nothing rebuilt";

  NavMeshHit hit;
  // Confirms that the box really was carved, so that the walkable ground after its removal means
  // something.
  ASSERT_FALSE(nav().SamplePosition({10, 0, 0}, 0.5f, hit));
  w().Destroy(&boxes[2]->gameObject());
  Frames(1);
  EXPECT_EQ(nav().buildCount(), 3) << "a removed obstacle rebuilds";
  EXPECT_TRUE(nav().SamplePosition({10, 0, 0}, 0.5f, hit)) << "and its ground is walkable again";

  // The footprint moves from z -1..1 to z 4..6, so the old and new places do not overlap and can
  // be checked separately.
  boxes[0]->transform().SetPosition({-10, 0, 5});
  Frames(1);
  EXPECT_EQ(nav().buildCount(), 4) << "a moved carving obstacle rebuilds";
  EXPECT_TRUE(nav().SamplePosition({-10, 0, 0}, 0.5f, hit));
  EXPECT_FALSE(nav().SamplePosition({-10, 0, 5}, 0.5f, hit));
}

// A field holding its ground back while its scenery is placed asks for a rebuild with every
// obstacle; none of those may cost a build, and ground that goes must take its mesh along.
TEST_F(NavTest, RequestsWithoutGroundBuildNothingAndGroundThatGoesTakesItsMesh) {
  engine::NavMeshSurface* ground = Ground();
  // Disabled before any frame has run, so the request made by enabling it has not led to a build
  // yet.
  ground->SetEnabled(false);
  for (int i = 0; i < 3; ++i) {
    Box({-10.f + 10.f * i, 0, 0}, {2, 2, 2});
    // A frame after each box gives every request its own chance to build, instead of merging them
    // into one.
    Frames(1);
  }
  Frames(2);
  EXPECT_EQ(nav().buildCount(), 0) << "obstacles without ground build nothing";
  // A request that finds no ground is used up and does not stay pending, so it is not tried again
  // every frame.
  EXPECT_FALSE(nav().rebuildPending());

  ground->SetEnabled(true);
  Frames(1);
  ASSERT_EQ(nav().buildCount(), 1);
  NavMeshHit hit;
  EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 0.5f, hit)) << "carved by the obstacles placed before";
  // Placed well away from the boxes, so that only the loss of the ground can take it off the mesh.
  engine::NavMeshAgent* agent = Agent({-20, 0, 10});
  ASSERT_TRUE(agent->isOnNavMesh());

  ground->SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(nav().hasMesh());
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(nav().SamplePosition({-20, 0, 10}, 0.5f, hit));
  EXPECT_EQ(nav().buildCount(), 1) << "dropping the mesh builds nothing";

  ground->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(nav().buildCount(), 2);
  // Nobody touched the agent in between: the build itself has to take it back in.
  EXPECT_TRUE(agent->isOnNavMesh()) << "put back where it stood";
}

TEST_F(NavTest, NonCarvingObstacleLeavesTheMeshWhole) {
  Ground();
  Frames(1);
  Box({0, 0, 0}, {2, 2, 2}, /*carving=*/false);
  // Gives a rebuild the frame it would need, so that the unchanged count below means none was
  // asked for.
  Frames(1);
  EXPECT_EQ(nav().buildCount(), 1);
  NavMeshHit hit;
  EXPECT_TRUE(nav().SamplePosition({0, 0, 0}, 0.5f, hit));
  EXPECT_EQ(nav().agentCount(), 0) << "its stand-in in the crowd is no agent";
}

TEST_F(NavTest, SceneLoadBuildsTheMeshForItsScenery) {
  auto scene = std::make_shared<engine::Scene>();
  engine::ObjectDesc ground;
  ground.name = "Field";
  engine::ComponentDesc surface;
  surface.type = engine::TypeRegistry::Instance().Find("NavMeshSurface");
  *surface.fields = engine::Json{{"size", {80, 0, 50}}};
  ground.components.push_back(surface);
  scene->roots.push_back(ground);
  engine::ObjectDesc rock;
  rock.name = "Rock";
  engine::ComponentDesc obstacle;
  obstacle.type = engine::TypeRegistry::Instance().Find("NavMeshObstacle");
  *obstacle.fields = engine::Json{{"size", {4, 2, 4}}, {"center", {10, 1, 0}}};
  // The rock's object is given no position; the obstacle's own centre puts the carved area at x
  // 8..12 and z -2..2.
  rock.components.push_back(obstacle);
  scene->roots.push_back(rock);
  // The scene is stored under the same name that LoadScene asks for below.
  engine::Resources::Add("NavTestField", scene);

  engine::SceneManager::LoadScene("NavTestField");
  // Build() is not called: the components created by the load have to request it themselves.
  Frames(1);
  ASSERT_TRUE(nav().hasMesh()) << "built in the frame of the load";
  EXPECT_EQ(nav().buildCount(), 1);
  NavMeshHit hit;
  // The field reaches 40 in x and 25 in z from its centre, so this point lies inside it.
  EXPECT_TRUE(nav().SamplePosition({35, 0, 20}, 1.f, hit)) << "the scene's 80 x 50 field";
  EXPECT_FALSE(nav().SamplePosition({10, 0, 0}, 0.5f, hit)) << "the scene's rock";
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(NavTest, BattlefieldWithFiftyObstaclesBuildsOneConnectedMesh) {
  Ground({600, 0, 400});
  // Ten columns 50 apart and five rows 80 apart, with depths of 4, 8 and 12 in turn. Box 49 stands
  // at (200, 160) with depth 8. Gaps of at least 44 in x and 68 in z remain, so the field stays in
  // one piece.
  for (int i = 0; i < 50; ++i) Box({-250.f + 50.f * (i % 10), 0, -160.f + 80.f * (i / 10)}, {6, 3, 4 + (i % 3) * 4.f});
  ASSERT_TRUE(nav().Build());
  EXPECT_GT(nav().polygonCount(), 50);
  NavMeshPath path;
  // From one corner of the field to the opposite one, 5 units inside the edges.
  ASSERT_TRUE(nav().CalculatePath({-295, 0, -195}, {295, 0, 195}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(NavTest, BadSurfaceLogsAndKeepsTheOldMesh) {
  auto* s = Ground();
  ASSERT_TRUE(nav().Build());
  s->size = {0.2f, 0, 0.2f};  // nothing survives erosion
  EXPECT_FALSE(nav().Build());
  // A build that fails leaves the previous mesh in use, unlike disabling the ground, which drops
  // it.
  EXPECT_TRUE(nav().hasMesh());
  // If this check fails the log may be empty, so the message tests for that before it calls
  // front().
  EXPECT_TRUE(log.Contains("NavMesh: build failed")) << (log.lines().empty() ? "" : log.lines().front());
}

// Where a float is coarser than a cell, the surface is left out rather than rasterized.
TEST_F(NavTest, GroundFarFromTheOriginIsRefusedWithoutCrashing) {
  // Near 1e9 neighbouring floats are 64 apart, and near 2^32 they are 256 or more apart, so
  // corners 60 units from the centre would round back onto it. The two places try the x and z axes
  // in turn.
  for (const Vector3 at : {Vector3{1e9f, 3, 0}, Vector3{0, 0, -4294967296.f}}) {
    auto* s = Ground({200, 0, 120}, at);
    EXPECT_FALSE(nav().Build());
    EXPECT_TRUE(log.Contains("within 100 km of the origin"));
    w().Destroy(&s->gameObject());
    // The step completes the destroy, so the next round builds from its own surface alone.
    w().Step();
  }
}

}  // namespace
}  // namespace nav_test
