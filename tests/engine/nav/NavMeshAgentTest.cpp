// Agents on the crowd: walking around obstacles, stopping, off-mesh and disabled agents, slot
// handles, rebuilds under walking agents, capacity and repeatability.
#include <gtest/gtest.h>

#include "NavFixture.h"

namespace nav_test {
namespace {

using engine::NavAgentHandle;
using engine::NavAgentParams;
using engine::NavMeshAgent;

TEST_F(NavTest, AgentWalksAroundAWallAndStopsWithinStoppingDistance) {
  Ground();
  // The wall covers x -1..1 and z -10..10, so the straight line from (-10, 0) to (10, 0) runs into
  // it and the only ways through are past z = 10 or z = -10.
  auto* wall = Box({0, 0, 0}, {2, 3, 20});
  nav().Build();
  auto* a = Agent({-10, 0, 0});
  a->stoppingDistance = 1.f;
  ASSERT_TRUE(a->isOnNavMesh());
  const Vector3 goal{10, 0, 0};
  ASSERT_TRUE(a->SetDestination(goal));
  // Either state is accepted, because the call may leave the search still pending or already have
  // its path.
  EXPECT_TRUE(a->pathPending() || a->hasPath());

  float maxSeen = 0;
  // Starts far above any real distance so that the first sample replaces it.
  float clearance = 1e9f;
  // The condition doubles as a probe: each time it is evaluated it records the agent's clearance
  // and its widest swing in z, so the checks below cover the whole walk and not just its end.
  const bool arrived = w().RunUntil(
      [&] {
        const Vector3 p = a->transform().position();
        clearance = std::min(clearance, DistanceToFootprint(*wall, p));
        maxSeen = std::max(maxSeen, std::abs(p.z));
        return !a->pathPending() && !a->hasPath();
      },
      30.f);
  ASSERT_TRUE(arrived);
  // Corners of the mesh are simplified, so the body may brush a corner but never go in.
  EXPECT_GT(clearance, a->radius * 0.5f) << "the agent cut through the wall";
  // The wall ends at |z| = 10, so an agent that reached the far side without getting that wide
  // must have gone through it.
  EXPECT_GE(maxSeen, 10.f) << "it went round an end of the wall";
  const float left = engine::math::Distance(a->transform().position(), goal);
  // Together with the lower bound below, this puts the final distance between 0.5 and 1.05 for a
  // stopping distance of 1.
  EXPECT_LE(left, a->stoppingDistance + 0.05f);
  EXPECT_GT(left, 0.5f) << "it stopped at the stopping distance, not on the goal";
  EXPECT_LE(a->remainingDistance(), a->stoppingDistance + 0.05f);
  // Stopped means stopped: no drift after arrival.
  const Vector3 at = a->transform().position();
  Frames(30);
  EXPECT_LT(engine::math::Distance(a->transform().position(), at), 0.01f);
  EXPECT_EQ(a->destination(), goal);
}

TEST_F(NavTest, RemainingDistanceShrinksAlongTheWay) {
  Ground({200, 0, 40});
  Box({0, 0, 5}, {2, 3, 30});
  nav().Build();
  auto* a = Agent({-80, 0, 0});
  ASSERT_TRUE(a->SetDestination({80, 0, 0}));
  Frames(2);
  ASSERT_TRUE(a->hasPath());
  float last = a->remainingDistance();
  // The box spans z -10..20 at x = 0, so the way round its nearer end is two legs of at least
  // sqrt(80² + 10²) = 80.6, about 161.2 in all. Two frames at 4 units per second use up no more
  // than 0.14 of that, which keeps the value above the straight 160.
  EXPECT_GT(last, 160.f) << "the full path, not only the next corners";
  for (int second = 0; second < 10; ++second) {
    Frames(60);
    const float now = a->remainingDistance();
    // Sixty frames are one second, worth about 4 units at full speed; asking for 3 leaves room for
    // speeding up and for the bend. Ten rounds cover about 40 units, so the agent is still walking
    // when the loop ends.
    EXPECT_LT(now, last - 3.f) << "after " << second + 1 << " s";
    last = now;
  }
}

TEST_F(NavTest, OffMeshAndDisabledAgentsAreHarmless) {
  Ground();
  nav().Build();
  struct Case {
    const char* what;
    Vector3 at;
    bool disable;
  } cases[] = {{"far from the mesh", {200, 0, 0}, false},
               {"high above the mesh", {0, 20, 0}, false},
               {"disabled on the mesh", {0, 0, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* a = Agent(c.at);
    if (c.disable) a->SetEnabled(false);
    // Whatever was logged while the agent was created does not count; only the calls below have to
    // stay quiet.
    log.Clear();
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination({5, 0, 5}));
    // The stop flag has to follow its setter even when the agent has no place on the mesh.
    a->SetIsStopped(true);
    EXPECT_TRUE(a->isStopped());
    a->SetIsStopped(false);
    EXPECT_FALSE(a->isStopped());
    a->ResetPath();
    Frames(10);
    // Compared exactly: an agent off the mesh must not have its transform written at all, not even
    // by a small snap.
    EXPECT_EQ(a->transform().position(), c.at);
    EXPECT_EQ(a->velocity(), Vector3(0));
    EXPECT_FALSE(a->hasPath());
    EXPECT_FALSE(a->pathPending());
    EXPECT_EQ(a->remainingDistance(), 0.f);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  }
}

TEST_F(NavTest, AgentNearTheMeshIsPutOnItAndReEnablingRestoresIt) {
  Ground();
  nav().Build();
  // 0.6 above the ground is close enough to be pulled down to the mesh, unlike the agent 20 above
  // it in the test before.
  auto* a = Agent({3, 0.6f, 4});
  ASSERT_TRUE(a->isOnNavMesh());
  EXPECT_NEAR(a->transform().position().y, 0.f, 0.25f) << "snapped onto the ground";
  a->SetEnabled(false);
  EXPECT_FALSE(a->isOnNavMesh());
  a->SetEnabled(true);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_TRUE(a->SetDestination({10, 0, 4}));
}

TEST_F(NavTest, AgentCreatedBeforeTheMeshJoinsWhenItIsBuilt) {
  auto* a = Agent({0, 0, 0});
  EXPECT_FALSE(a->isOnNavMesh());
  Ground();
  // Build() is not called here: enabling the surface requests the build, and the frame both runs
  // it and takes in the agent that was waiting.
  Frames(1);
  EXPECT_TRUE(a->isOnNavMesh());
}

TEST_F(NavTest, WarpMovesOntoTheMeshOrReportsFailure) {
  Ground();
  nav().Build();
  auto* a = Agent({0, 0, 0});
  ASSERT_TRUE(a->SetDestination({10, 0, 0}));
  // The target is 0.3 above the ground, so only x and z are compared with it below.
  EXPECT_TRUE(a->Warp({-5, 0.3f, 7}));
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_FALSE(a->hasPath()) << "a warp drops the path";
  EXPECT_NEAR(a->transform().position().x, -5, 1e-3f);
  EXPECT_NEAR(a->transform().position().z, 7, 1e-3f);
  // With its path dropped, the agent must stay where it was put and not set off again for (10, 0,
  // 0).
  Frames(10);
  EXPECT_NEAR(a->transform().position().x, -5, 1e-3f);

  // The ground ends at x = 30. A warp that fails takes the agent off the mesh instead of leaving
  // it at its old place, so it refuses destinations until a later warp succeeds.
  EXPECT_FALSE(a->Warp({300, 0, 0}));
  EXPECT_FALSE(a->isOnNavMesh());
  EXPECT_FALSE(a->SetDestination({0, 0, 0}));
  EXPECT_TRUE(a->Warp({1, 0, 1})) << "and back";
  EXPECT_TRUE(a->SetDestination({5, 0, 1}));
}

TEST_F(NavTest, MovingTheTransformByHandTeleportsTheAgent) {
  Ground();
  nav().Build();
  auto* a = Agent({0, 0, 0});
  ASSERT_TRUE(a->SetDestination({-20, 0, 0}));
  Frames(5);
  // Five frames have moved the agent at most a third of a unit towards -20. Sixty more at 4 units
  // per second cover up to 4, so it should end near x = 11 if the move was taken over, and near -4
  // if it was ignored.
  a->transform().SetPosition({15, 0, 10});
  Frames(60);
  const Vector3 p = a->transform().position();
  EXPECT_LT(p.x, 15.f) << "still heading for its destination";
  EXPECT_GT(p.x, 5.f) << "from where it was put, not from where it was";
}

TEST_F(NavTest, StoppedAgentHaltsKeepsItsPathAndResumes) {
  Ground();
  nav().Build();
  auto* a = Agent({-20, 0, 0});
  ASSERT_TRUE(a->SetDestination({20, 0, 0}));
  Frames(60);
  a->SetIsStopped(true);
  Frames(60);
  // Sampled a full second after the stop, so that braking is over and any further movement is
  // drift.
  const Vector3 halted = a->transform().position();
  Frames(30);
  EXPECT_LT(engine::math::Distance(a->transform().position(), halted), 0.01f);
  EXPECT_TRUE(a->hasPath());
  // No new SetDestination follows: the agent has to go on along the path it kept.
  a->SetIsStopped(false);
  ASSERT_TRUE(RunUntilArrived(a, 20.f));
  EXPECT_NEAR(a->transform().position().x, 20.f, 0.1f);
}

TEST_F(NavTest, AgentTurnsTowardItsVelocityAtItsAngularSpeed) {
  Ground();
  nav().Build();
  auto* a = Agent({0, 0, 0});
  a->angularSpeed = 90.f;
  // High acceleration gives the agent a clear direction of travel almost at once, so nearly the
  // whole half second goes into turning.
  a->acceleration = 100.f;
  a->transform().SetRotation(engine::math::Identity());  // facing +z
  ASSERT_TRUE(a->SetDestination({20, 0, 0}));              // walking +x
  Frames(30);  // half a second: 45 degrees at most
  const float turned = engine::math::Angle(a->transform().rotation(), engine::math::Identity());
  // At 90 degrees per second a frame turns 1.5 degrees, so the lower bound allows for about three
  // frames lost at the start.
  EXPECT_GT(turned, 40.f);
  EXPECT_LE(turned, 45.5f);
  // The full 90 degree turn takes one second and 1.5 have now passed, while the agent is still on
  // its way to x = 20.
  Frames(60);
  EXPECT_LT(engine::math::Angle(a->transform().forward(), {1, 0, 0}), 2.f);

  a->updateRotation = false;
  a->transform().SetRotation(engine::math::Identity());
  // The new goal lies in the opposite direction, so the agent would visibly turn if it still drove
  // the rotation.
  ASSERT_TRUE(a->SetDestination({-20, 0, 0}));
  Frames(30);
  EXPECT_LT(engine::math::Angle(a->transform().rotation(), engine::math::Identity()), 0.01f);
}

TEST_F(NavTest, UpdatePositionOffLeavesTheTransformWhileTheAgentMoves) {
  Ground();
  nav().Build();
  auto* a = Agent({0, 0, 0});
  a->updatePosition = false;
  ASSERT_TRUE(a->SetDestination({10, 0, 0}));
  Frames(60);
  // The transform now lags behind the agent, and this gap must not be taken for a move by hand,
  // which would pull the agent back to it.
  EXPECT_EQ(a->transform().position(), Vector3(0));
  EXPECT_GT(a->nextPosition().x, 2.f);
}

TEST_F(NavTest, StaleHandleOfARemovedAgentMovesNobody) {
  Ground();
  nav().Build();
  NavAgentParams params;
  const NavAgentHandle a = nav().AddAgent({-10, 0, 0}, params);
  ASSERT_TRUE(nav().IsOnMesh(a));
  ASSERT_TRUE(nav().RemoveAgent(a));
  const NavAgentHandle b = nav().AddAgent({10, 0, 5}, params);
  // Both handles now share an index and differ only in generation. Without the reuse the refusals
  // below would prove nothing about B.
  ASSERT_EQ(b.index, a.index) << "the fixture must recycle the slot";
  ASSERT_NE(b.generation, a.generation);

  EXPECT_FALSE(nav().IsValid(a));
  EXPECT_FALSE(nav().IsOnMesh(a));
  EXPECT_FALSE(nav().SetAgentDestination(a, {-20, 0, -15}));
  EXPECT_FALSE(nav().WarpAgent(a, {0, 0, 0}));
  EXPECT_FALSE(nav().SetAgentParams(a, params));
  EXPECT_FALSE(nav().ResetAgentPath(a));
  EXPECT_FALSE(nav().RemoveAgent(a));
  Frames(30);
  EXPECT_TRUE(nav().IsValid(b));
  EXPECT_EQ(nav().AgentPosition(b), Vector3(10, 0, 5)) << "B was moved through A's handle";
  // The second RemoveAgent through the old handle must not lower the count either.
  EXPECT_EQ(nav().agentCount(), 1);
}

TEST_F(NavTest, ComponentsRecyclingASlotKeepTheirOwnUnits) {
  Ground();
  nav().Build();
  auto* a = Agent({-10, 0, 0});
  // Copied before the destroy, since the component cannot be asked for it afterwards.
  const NavAgentHandle stale = a->handle();
  w().Destroy(&a->gameObject());
  // Lets the destroy take effect, so the slot is free before the next agent asks for one.
  Frames(1);
  auto* b = Agent({10, 0, 5});
  ASSERT_EQ(b->handle().index, stale.index);
  EXPECT_FALSE(nav().SetAgentDestination(stale, {-20, 0, -15}));
  Frames(30);
  EXPECT_EQ(b->transform().position(), Vector3(10, 0, 5));
  ASSERT_TRUE(b->SetDestination({15, 0, 5}));
  ASSERT_TRUE(RunUntilArrived(b, 10.f));
  EXPECT_NEAR(b->transform().position().x, 15.f, 0.1f);
}

TEST_F(NavTest, RebuildUnderWalkingAgentsKeepsTheirDestinations) {
  Ground();
  nav().Build();
  auto* a = Agent({-20, 0, 0});
  auto* idle = Agent({-25, 0, -18});
  ASSERT_TRUE(a->SetDestination({20, 0, 0}));
  Frames(60);
  // The wall's near face will be at x = -1, so the agent must still be well short of it when the
  // wall appears across its path.
  ASSERT_LT(a->transform().position().x, -5.f);
  auto* wall = Box({0, 0, 0}, {2, 3, 20});
  Frames(1);
  // One build from the explicit call, one from the wall.
  ASSERT_EQ(nav().buildCount(), 2);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_TRUE(idle->isOnNavMesh());
  EXPECT_EQ(a->destination(), Vector3(20, 0, 0));

  float clearance = 1e9f;
  const bool arrived = w().RunUntil(
      [&] {
        clearance = std::min(clearance, DistanceToFootprint(*wall, a->transform().position()));
        return !a->pathPending() && !a->hasPath();
      },
      30.f);
  ASSERT_TRUE(arrived);
  EXPECT_GT(clearance, a->radius * 0.5f);
  EXPECT_NEAR(a->transform().position().x, 20.f, 0.1f);
  EXPECT_LT(engine::math::Distance(idle->transform().position(), {-25, 0, -18}), 0.01f) << "idle stays put";
}

TEST_F(NavTest, AgentSteersAroundANonCarvingObstacleThatStaysPut) {
  Ground();
  // Built before the cart exists, and the cart does not carve, so the path leads straight through
  // it and only steering in the crowd can avoid it.
  nav().Build();
  auto* cart = Box({0, 0, 0}, {2, 2, 2}, /*carving=*/false);
  Frames(1);
  // Slightly off the cart's centre line, so the two ways round it are not equal.
  auto* a = Agent({-10, 0, 0.2f});
  ASSERT_TRUE(a->SetDestination({10, 0, 0.2f}));
  float closest = 1e9f;
  ASSERT_TRUE(w().RunUntil(
      [&] {
        closest = std::min(closest, engine::math::Distance(a->transform().position(), Vector3(0)));
        return !a->pathPending() && !a->hasPath();
      },
      30.f));
  // The cart reaches 1 unit from its centre on each side, so a smaller distance would put the
  // agent inside it.
  EXPECT_GT(closest, 1.f) << "walked through the cart";
  EXPECT_EQ(cart->transform().position(), Vector3(0));
  EXPECT_NEAR(a->transform().position().x, 10.f, 0.2f);
}

TEST_F(NavTest, TwoThousandAgentsFitInOneCrowd) {
  Ground({600, 0, 400});
  nav().Build();
  std::vector<NavMeshAgent*> agents;
  // A grid of 100 columns and 20 rows, 5 apart: agent 0 stands at (-250, -150) and agent 1999 at
  // (245, -55).
  for (int i = 0; i < 2000; ++i) agents.push_back(Agent({-250.f + 5.f * (i % 100), 0, -150.f + 5.f * (i / 100)}));
  EXPECT_EQ(nav().crowdAgentCount(), 2000);
  for (auto* a : agents) ASSERT_TRUE(a->SetDestination(a->transform().position() + Vector3(0, 0, 50)));
  Frames(60);
  // The last agent started at z = -150 + 95 = -55 and must have gained more than 1 unit.
  EXPECT_GT(agents.back()->transform().position().z, -150.f + 5.f * 19 + 1.f);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(NavTest, CrowdFullLogsOnceAndLeavesTheRestOffTheMesh) {
  nav().maxAgents = 3;
  Ground();
  nav().Build();
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 5; ++i) agents.push_back(Agent({-10.f + 3.f * i, 0, 0}));
  EXPECT_TRUE(agents[2]->isOnNavMesh());
  EXPECT_FALSE(agents[3]->isOnNavMesh());
  // Two agents are turned away, yet the message appears once.
  EXPECT_EQ(log.Count("crowd is full"), 1);
}

// Two facing lines walking through each other: the case most sensitive to ordering.
std::vector<Vector3> RunFacingLines(uint64_t seed) {
  // Each run gets a world of its own, so nothing carries over from one run to the next.
  engine::World world(seed);
  auto* ground = world.CreateObject("Ground")->AddComponent<engine::NavMeshSurface>();
  ground->size = {100, 0, 60};
  world.Module<engine::NavMesh>().Build();
  std::vector<NavMeshAgent*> agents;
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 20; ++i) {
      auto* go = world.CreateObject("Agent");
      // The position is set before the component is added, because the agent takes its place on
      // the mesh when it is enabled. Both sides use the same z values, -19 to 19 in steps of 2, so
      // each agent has one coming straight at it.
      go->transform().SetPosition({side ? 20.f : -20.f, 0, -19.f + 2.f * i});
      auto* a = go->AddComponent<NavMeshAgent>();
      a->SetDestination({side ? -20.f : 20.f, 0, -19.f + 2.f * i});
      agents.push_back(a);
    }
  }
  for (int f = 0; f < 900; ++f) world.Step();
  std::vector<Vector3> out;
  // Kept in creation order: the first 20 entries are the line that started on the left.
  for (auto* a : agents) out.push_back(a->transform().position());
  return out;
}

TEST(NavDeterminism, SameInputsGiveTheSamePositions) {
  engine::LogCapture quiet;
  const auto first = RunFacingLines(7);
  const auto second = RunFacingLines(7);
  ASSERT_EQ(first.size(), second.size());
  // Exact equality with no tolerance, so a difference in the last bit of a coordinate fails.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "agent " << i;
  // And they did cross: the left line ends on the right.
  EXPECT_GT(first[0].x, 10.f);
}

}  // namespace
}  // namespace nav_test
