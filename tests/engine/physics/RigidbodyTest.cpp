// Rigid bodies: force modes, gravity and rest, explosions, kinematic bodies on a moving parent.
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;

constexpr float kDt = 0.02f;  // the world's fixed step

// The expectations must be positive, because the test scales its tolerance by them; a zero here
// would leave no tolerance at all.
struct ForceCase {
  const char* label;
  ForceMode mode;
  float linear;   // m/s after one step for a push of 4 on a 2 kg body
  float angular;  // rad/s after one step for a twist of 4 (sphere of radius 0.5: I = 0.2)
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Push and twist go in together, and a single step turns them into velocity. The push is along X
// and the twist about Y, so each result is read on its own axis.
TEST_P(ForceModes, ChangeVelocityByModeMassAndFixedStep) {
  const ForceCase& c = GetParam();
  SphereCollider* ball = Sphere("Ball", Vector3(0), 0.5f);
  Rigidbody* rb = Body(ball, false, false);
  rb->mass = 2;
  // Any angular drag would take some of the spin away before it is compared with the table.
  rb->angularDrag = 0;
  // With no gravity and no push the ball stays at the origin through this step, which the position
  // check below relies on.
  Frames(1);
  rb->AddForce(Vector3(4, 0, 0), c.mode);
  rb->AddTorque(Vector3(0, 4, 0), c.mode);
  EXPECT_EQ(rb->velocity(), Vector3(0)) << "forces wait for the step";
  Frames(1);
  EXPECT_NEAR(rb->velocity().x, c.linear, 1e-4f * c.linear);
  EXPECT_NEAR(rb->angularVelocity().y, c.angular, 1e-4f * c.angular);
  // The new velocity already moves the ball within the same step: Impulse gives 2 m/s, so 0.04 m.
  EXPECT_NEAR(ball->transform().position().x, c.linear * kDt, 1e-4f);
  // Nothing carries over: the next step keeps the velocity.
  Frames(1);
  // Were the force kept, the Force case would read 0.08 m/s here instead of 0.04.
  EXPECT_NEAR(rb->velocity().x, c.linear, 1e-4f * c.linear);
}

// Force and Impulse are divided by mass or inertia, the other two are not; Force and Acceleration
// are also multiplied by the step. Linear results are thus 0.04, 0.08, 2 and 4 m/s, angular ones
// 0.4, 0.08, 20 and 4 rad/s.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 4 * kDt / 2, 4 * kDt / 0.2f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 4 * kDt, 4 * kDt},
                                           ForceCase{"Impulse", ForceMode::Impulse, 4.f / 2, 4 / 0.2f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 4, 4}),
                         [](const auto& p) { return std::string(p.param.label); });

// Calls in different modes are summed into one velocity change: x gets 1 from the first push and 1
// from the force, z gets 2.
TEST_F(PhysicsTest, ForcesAddUpWithinAStepAndSkipKinematicBodies) {
  Rigidbody* rb = Body(Sphere("Ball", Vector3(0)), false, false);
  Rigidbody* still = Body(Sphere("Post", Vector3(5, 0, 0)), true);
  rb->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
  rb->AddForce(Vector3(0, 0, 2), ForceMode::VelocityChange);
  rb->AddForce(Vector3(50, 0, 0), ForceMode::Force);  // 50 N * 0.02 s / 1 kg = 1 m/s
  still->AddForce(Vector3(100, 0, 0), ForceMode::VelocityChange);
  Frames(1);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 2, 1e-4f);
  EXPECT_EQ(still->transform().position(), Vector3(5, 0, 0));
}

struct ExplosionCase {
  const char* label;
  Vector3 body;
  float radius;
  float upwards;
  Vector3 expected;  // velocity change for a force of 10 in VelocityChange mode
};

class Explosion : public PhysicsTest, public ::testing::WithParamInterface<ExplosionCase> {};

// The strength is 10 * (1 - distance / radius): 2 m out of 4 leaves 5, 3 m leaves 2.5, and the rim
// leaves nothing. The upwards modifier lowers the point pushed from but not the distance used for
// the falloff, so that case still has strength 5, split as 5 * 2 / sqrt 8 = 3.5355 on each axis.
// At the centre there is no direction to push in, and up is taken.
TEST_P(Explosion, FallsOffLinearlyToTheRim) {
  const ExplosionCase& c = GetParam();
  Rigidbody* rb = Body(Sphere("Crate", c.body), false, false);
  rb->AddExplosionForce(10, Vector3(0), c.radius, c.upwards, ForceMode::VelocityChange);
  Frames(1);
  EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, c.expected.y, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, c.expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Explosion,
    ::testing::Values(ExplosionCase{"HalfwayOut", Vector3(2, 0, 0), 4, 0, Vector3(5, 0, 0)},
                      ExplosionCase{"NearTheRim", Vector3(0, 0, -3), 4, 0, Vector3(0, 0, -2.5f)},
                      ExplosionCase{"OnTheRim", Vector3(4, 0, 0), 4, 0, Vector3(0)},
                      ExplosionCase{"Outside", Vector3(9, 0, 0), 4, 0, Vector3(0)},
                      ExplosionCase{"NoRadiusNoFalloff", Vector3(90, 0, 0), 0, 0, Vector3(10, 0, 0)},
                      // Pushed from 2 m below the centre: direction (2, 2, 0) / sqrt 8.
                      ExplosionCase{"UpwardsModifierLifts", Vector3(2, 0, 0), 4, 2, Vector3(3.5355f, 3.5355f, 0)},
                      ExplosionCase{"AtTheCentreGoesUp", Vector3(0), 4, 0, Vector3(0, 10, 0)}),
    [](const auto& p) { return std::string(p.param.label); });

// ---- gravity ---------------------------------------------------------------------------------

TEST_F(PhysicsTest, BodyFallsUnderGravityOntoAStaticBoxAndRests) {
  // The ground's top face is at y 0, so a ball of radius 0.5 rests with its centre at 0.5. Both
  // objects are logged, so one contact gives two events.
  Log(Box("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20)));
  SphereCollider* ball = Sphere("Ball", Vector3(0, 3, 0));
  Rigidbody* rb = Body(ball);
  Log(ball);
  Frames(10);
  // Semi-implicit Euler in exact steps: y = y0 - g dt² n(n+1)/2.
  EXPECT_NEAR(ball->transform().position().y, 3 - 9.81f * kDt * kDt * 55, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, -9.81f * kDt * 10, 1e-4f);
  // This makes 150 steps, or 3 s, which leaves over 2 s after the landing to settle. A bounce that
  // broke contact would add events to the two expected below.
  Frames(140);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->transform().position().x, 0, 1e-4f);
  EXPECT_LT(math::Magnitude(rb->velocity()), 0.01f);
  // It touched down once, around step 38 (t = sqrt(2 * 2.5 / g) = 0.71 s), and never left.
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_THAT(Events()[0], ::testing::EndsWith("Ground.CollisionEnter(Ball)"));
  EXPECT_THAT(Events()[1], ::testing::EndsWith("Ball.CollisionEnter(Ground)"));
  // Each event begins with its step number; stoi reads those digits and stops at the first other
  // character.
  const int landed = std::stoi(Events()[0]);
  EXPECT_GE(landed, 35);
  EXPECT_LE(landed, 40);

  // Kicked up, it leaves the ground: both hear the exit once, on the same step.
  Events().clear();
  rb->AddForce(Vector3(0, 4, 0), ForceMode::VelocityChange);
  // At 4 m/s the ball rises for about 0.4 s, so after these 0.2 s it is still going up and cannot
  // have touched down again.
  Frames(10);
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_THAT(Events()[0], ::testing::EndsWith("Ground.CollisionExit(Ball)"));
  EXPECT_THAT(Events()[1], ::testing::EndsWith("Ball.CollisionExit(Ground)"));
  EXPECT_EQ(std::stoi(Events()[0]), std::stoi(Events()[1]));
}

// The falls field covers only the first ten steps; after the switch the test works out the answer
// from the body's own flags.
struct GravityCase {
  const char* label;
  bool useGravity;
  bool kinematic;
  bool falls;
};

class Gravity : public PhysicsTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(Gravity, OnlyDynamicBodiesWithGravityFall) {
  Rigidbody* rb = Body(Sphere("Ball", Vector3(0, 10, 0)), GetParam().kinematic, GetParam().useGravity);
  Frames(10);
  // Ten steps of free fall drop the ball 0.216 m, to about 9.78, clearly below the 9.9 limit.
  EXPECT_EQ(rb->transform().position().y < 9.9f, GetParam().falls);
  // Switching it round takes effect at the next step.
  rb->useGravity = !rb->useGravity;
  const float y = rb->transform().position().y;
  // Without this the Dynamic case would coast on at 1.96 m/s after losing gravity, 0.39 m in ten
  // steps, and look as if it still fell.
  rb->SetVelocity(Vector3(0));
  Frames(10);
  EXPECT_EQ(rb->transform().position().y < y - 0.1f, rb->useGravity && !rb->isKinematic);
}

INSTANTIATE_TEST_SUITE_P(Cases, Gravity,
                         ::testing::Values(GravityCase{"Dynamic", true, false, true},
                                           GravityCase{"NoGravity", false, false, false},
                                           GravityCase{"Kinematic", true, true, false}),
                         [](const auto& p) { return std::string(p.param.label); });

// ---- transforms and kinematic bodies ---------------------------------------------------------

TEST_F(PhysicsTest, StuckProjectileFollowsItsNewParentAndStaysHittable) {
  GameObject* unit = Object("Unit", Vector3(0));
  unit->AddComponent<CapsuleCollider>();
  Body(unit->GetComponent<CapsuleCollider>(), true);
  SphereCollider* arrow = Sphere("Arrow", Vector3(-5, 1, 0), 0.1f);
  Rigidbody* rb = Body(arrow, false, false);
  rb->SetVelocity(Vector3(10, 0, 0));
  Frames(20);  // four metres: the arrow now sits near the unit
  // Made kinematic first, so that its 10 m/s no longer carries it and it can ride on the unit.
  rb->isKinematic = true;
  arrow->transform().SetParent(&unit->transform());
  // Taken after parenting, in the unit's space: however the unit moves and turns, this offset must
  // not drift.
  const Vector3 offset = arrow->transform().localPosition();

  for (int i = 1; i <= 3; ++i) {
    unit->transform().SetPosition(Vector3(10.f * i, 0, 3.f * i));
    unit->transform().Rotate(Vector3(0, 30, 0));
    Frames(1);
    EXPECT_NEAR(math::Distance(arrow->transform().localPosition(), offset), 0, 1e-5f) << "step " << i;
    const Vector3 at = arrow->transform().position();
    RaycastHit hit;
    // The arrow hangs about 1 m to the side of the unit's axis, so a ray straight down meets it
    // without touching the capsule. It starts 5 m above the centre and should hit 0.1 m above it,
    // at the arrow's top.
    ASSERT_TRUE(Physics::Raycast(Ray{at + Vector3(0, 5, 0), Vector3(0, -1, 0)}, hit, 10, kAllLayers,
                                 QueryTriggers::Collide));
    EXPECT_EQ(hit.collider, arrow) << "step " << i;
    EXPECT_NEAR(hit.point.y, at.y + 0.1f, 1e-3f);
  }
}

// The facing sides start 1 m apart and the pusher covers 0.1 m a step, so it meets the crate about
// halfway through its 2 m. Ending at x 0, it must have driven the crate's centre about 1 m ahead.
TEST_F(PhysicsTest, KinematicBodyPushesADynamicOne) {
  Rigidbody* pusher = Body(Box("Pusher", Vector3(-2, 0, 0)), true);
  Rigidbody* crate = Body(Box("Crate", Vector3(0)), false, false);
  for (int i = 0; i < 20; ++i) {
    pusher->MovePosition(pusher->transform().position() + Vector3(0.1f, 0, 0));
    Frames(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 0, 1e-4f);
  EXPECT_GT(crate->transform().position().x, 0.9f);
  // The pusher travels at 0.1 / 0.02 = 5 m/s; the crate must pick up real speed, not merely be
  // shifted out of the overlap.
  EXPECT_GT(crate->velocity().x, 1.f);
}

// Placing the body by hand changes where it is but not its velocity: five more steps at 1 m/s take
// it from 100 to 100.1.
TEST_F(PhysicsTest, DynamicBodyPlacedByHandStartsFromThere) {
  Rigidbody* rb = Body(Sphere("Ball", Vector3(0)), false, false);
  rb->SetVelocity(Vector3(1, 0, 0));
  Frames(5);
  rb->transform().SetPosition(Vector3(100, 0, 0));
  Frames(5);
  EXPECT_NEAR(rb->transform().position().x, 100 + 5 * kDt, 1e-4f);
}

// Gravity is on as well, so the frozen Y has to resist both it and the push. Y and the spin are
// compared exactly, while X moves freely at 1 m/s to 0.2.
TEST_F(PhysicsTest, ConstraintsFreezeAxes) {
  Rigidbody* rb = Body(Sphere("Ball", Vector3(0)));
  rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  rb->AddForce(Vector3(1, 1, 0), ForceMode::VelocityChange);
  rb->AddTorque(Vector3(3, 3, 3), ForceMode::VelocityChange);
  Frames(10);
  EXPECT_EQ(rb->transform().position().y, 0);
  EXPECT_NEAR(rb->transform().position().x, 10 * kDt, 1e-4f);
  EXPECT_EQ(rb->angularVelocity(), Vector3(0));
}

TEST_F(PhysicsTest, DragSlowsByItsRatePerSecond) {
  Rigidbody* rb = Body(Sphere("Ball", Vector3(0)), false, false);
  rb->drag = 5;
  rb->SetVelocity(Vector3(10, 0, 0));
  Frames(1);
  // The loss is linear within a step: 10 * (1 - 0.1) = 9. Exponential decay would give 9.048,
  // outside the tolerance.
  EXPECT_NEAR(rb->velocity().x, 10 * (1 - 5 * kDt), 1e-3f);
}

TEST_F(PhysicsTest, AddingAndRemovingABodyTurnsAColliderDynamicAndStaticAgain) {
  BoxCollider* crate = Box("Crate", Vector3(0, 5, 0));
  Frames(5);
  EXPECT_EQ(crate->transform().position().y, 5) << "a static collider stays";
  Rigidbody* rb = Body(crate);
  EXPECT_EQ(crate->attachedRigidbody(), rb);
  Frames(5);
  EXPECT_NEAR(crate->transform().position().y, 5 - 9.81f * kDt * kDt * 15, 1e-4f);
  w().Destroy(rb);
  Frames(1);  // the body goes at the end of this frame, after one more step
  EXPECT_EQ(crate->attachedRigidbody(), nullptr);
  // Read only after the body has gone, since its last step still moved the crate.
  const float y = crate->transform().position().y;
  Frames(5);
  EXPECT_EQ(crate->transform().position().y, y);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{Vector3(0, 10, 0), Vector3(0, -1, 0)}, hit));
  EXPECT_EQ(hit.collider, crate);
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

// The body is put to sleep in mid-air with gravity on, so holding its height shows that sleep
// alone stops it.
TEST_F(PhysicsTest, SleepingBodyStaysUntilWoken) {
  Rigidbody* rb = Body(Sphere("Ball", Vector3(0, 5, 0)));
  Frames(1);
  const float y = rb->transform().position().y;
  rb->Sleep();
  Frames(5);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(rb->transform().position().y, y);
  rb->WakeUp();
  Frames(5);
  EXPECT_FALSE(rb->IsSleeping());
  // Even from a standstill five steps drop it 0.059 m, just past this limit.
  EXPECT_LT(rb->transform().position().y, y - 0.05f);
}

}  // namespace
}  // namespace physics_test
