// The closed-form line-of-sight answers must never disagree with Bullet's convex ray cast, which
// they stand in for: seeded segments around each kind of shape, many of them grazing its surface,
// each answered both ways.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>
#include <memory>
#include <random>

#include "engine/physics/RaySegments.h"

using namespace engine;

namespace {

bool BulletSaysHit(const btVector3& from, const btVector3& to, btCollisionShape& shape, const btTransform& at) {
  btCollisionObject o;
  o.setCollisionShape(&shape);
  o.setWorldTransform(at);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
  a.setOrigin(from);
  b.setOrigin(to);
  btCollisionWorld::rayTestSingle(a, b, &o, &shape, at, cb);
  return cb.hasHit();
}

struct ShapeCase {
  const char* name;
  std::unique_ptr<btCollisionShape> (*make)();
};

const ShapeCase kShapes[] = {
    {"sphere", [] { return std::unique_ptr<btCollisionShape>(new btSphereShape(0.5f)); }},
    {"upright_capsule", [] { return std::unique_ptr<btCollisionShape>(new btCapsuleShape(0.4f, 1.2f)); }},
    {"lying_capsule", [] { return std::unique_ptr<btCollisionShape>(new btCapsuleShapeX(0.3f, 2.f)); }},
    {"crate", [] { return std::unique_ptr<btCollisionShape>(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f))); }},
    {"wall", [] { return std::unique_ptr<btCollisionShape>(new btBoxShape(btVector3(4.f, 1.5f, 0.2f))); }},
    {"pebble", [] { return std::unique_ptr<btCollisionShape>(new btBoxShape(btVector3(0.06f, 0.06f, 0.06f))); }},
};

TEST(RaySegments, SureAnswersAgreeWithBulletsConvexCast) {
  std::mt19937 rng(20261230);
  std::uniform_real_distribution<float> u(-1.f, 1.f);
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<btCollisionShape> shape = c.make();
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const float reach = (hi - lo).length();
    int sure = 0, total = 0;
    for (int pose = 0; pose < 8; ++pose) {
      // Far out on the field, turned every way.
      btTransform at(btQuaternion(btVector3(u(rng), u(rng), u(rng)).normalized(), u(rng) * 3.f),
                     btVector3(400 * u(rng), 2 * u(rng), 300 * u(rng)));
      for (int i = 0; i < 600; ++i) {
        // Ends anywhere around the shape, or one end near a point on its box and the other across.
        btVector3 a(u(rng), u(rng), u(rng)), b(u(rng), u(rng), u(rng));
        a *= reach * 1.5f;
        b *= reach * 1.5f;
        if (i % 3 == 0) a = btVector3(hi.x() * u(rng), hi.y() * u(rng), hi.z() * u(rng)) * 1.05f + a * 0.02f;
        if (i % 5 == 0) b = -a + btVector3(u(rng), u(rng), u(rng)) * 0.1f;
        const btVector3 from = at * a, to = at * b;
        const SegmentVerdict v = ClassifySegment(from, to, *shape, at, 0.05f);
        ++total;
        if (v == SegmentVerdict::Unsure) continue;
        ++sure;
        ASSERT_EQ(v == SegmentVerdict::Hit, BulletSaysHit(from, to, *shape, at))
            << "pose " << pose << " segment " << i << (v == SegmentVerdict::Hit ? ": said hit" : ": said miss");
      }
    }
    // The closed form must settle a good part even of these close passes, or it spares nothing.
    EXPECT_GT(sure, total / 4);
  }
}

// A unit's sight line starts inside its own capsule: from inside a sphere or capsule Bullet's cast
// answers by the heading (towards the core: a hit at once; away: none), and so does the closed form.
TEST(RaySegments, FromInsideRoundShapesTheHeadingDecidesAsBulletDoes) {
  std::mt19937 rng(20261231);
  std::uniform_real_distribution<float> u(-1.f, 1.f);
  for (const ShapeCase& c : kShapes) {
    std::unique_ptr<btCollisionShape> shape = c.make();
    const int type = shape->getShapeType();
    if (type != SPHERE_SHAPE_PROXYTYPE && type != CAPSULE_SHAPE_PROXYTYPE) continue;
    SCOPED_TRACE(c.name);
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    int inside = 0, sure = 0, hits = 0;
    for (int pose = 0; pose < 8; ++pose) {
      btTransform at(btQuaternion(btVector3(u(rng), u(rng), u(rng)).normalized(), u(rng) * 3.f),
                     btVector3(400 * u(rng), 2 * u(rng), 300 * u(rng)));
      for (int i = 0; i < 1500; ++i) {
        const btVector3 a(hi.x() * u(rng), hi.y() * u(rng), hi.z() * u(rng));
        btVector3 d(u(rng), u(rng), u(rng));
        d *= 0.05f + 30.f * std::fabs(u(rng));
        const btVector3 from = at * a, to = at * (a + d);
        const SegmentVerdict v = ClassifySegment(from, to, *shape, at, 0.05f);
        const bool bullet = BulletSaysHit(from, to, *shape, at);
        inside += v != SegmentVerdict::Miss || bullet;  // the box corners lie outside
        if (v == SegmentVerdict::Unsure) continue;
        ++sure;
        hits += bullet;
        ASSERT_EQ(v == SegmentVerdict::Hit, bullet)
            << "pose " << pose << " segment " << i << (v == SegmentVerdict::Hit ? ": said hit" : ": said miss");
      }
    }
    EXPECT_GT(hits, 100);             // both answers occur
    EXPECT_GT(sure, inside * 3 / 4);  // and most starts inside are settled
  }
}

TEST(RaySegments, StartsInsideBoxesOrScaledShapesAreLeftToBullet) {
  btSphereShape ball(1.f);
  const btTransform at = btTransform::getIdentity();
  EXPECT_EQ(ClassifySegment({0, 0, 0}, {5, 0, 0}, ball, at, 0.05f), SegmentVerdict::Unsure);  // on the core
  EXPECT_EQ(ClassifySegment({0.5f, 0, 0}, {5, 0, 0}, ball, at, 0.05f), SegmentVerdict::Miss);
  EXPECT_EQ(ClassifySegment({0.5f, 0, 0}, {-5, 0, 0}, ball, at, 0.05f), SegmentVerdict::Hit);
  EXPECT_EQ(ClassifySegment({0.5f, 0, 0}, {0.5f, 5, 0}, ball, at, 0.05f), SegmentVerdict::Unsure);  // square to it
  EXPECT_EQ(ClassifySegment({0.98f, 0, 0}, {-5, 0, 0}, ball, at, 0.05f), SegmentVerdict::Unsure);   // at the surface
  btBoxShape crate(btVector3(1, 1, 1));
  EXPECT_EQ(ClassifySegment({0.5f, 0, 0}, {5, 0, 0}, crate, at, 0.05f), SegmentVerdict::Unsure);
  EXPECT_EQ(ClassifySegment({-5, 0, 0}, {5, 0, 0}, ball, at, 0.05f), SegmentVerdict::Hit);
  EXPECT_EQ(ClassifySegment({-5, 2, 0}, {5, 2, 0}, ball, at, 0.05f), SegmentVerdict::Miss);
  EXPECT_EQ(ClassifySegment({-5, 1.01f, 0}, {5, 1.01f, 0}, ball, at, 0.05f), SegmentVerdict::Unsure);
  ball.setLocalScaling(btVector3(2, 2, 2));
  EXPECT_EQ(ClassifySegment({-5, 2.5f, 0}, {5, 2.5f, 0}, ball, at, 0.05f), SegmentVerdict::Unsure);
  btCylinderShape drum(btVector3(1, 1, 1));
  EXPECT_EQ(ClassifySegment({-5, 0, 0}, {5, 0, 0}, drum, at, 0.05f), SegmentVerdict::Unsure);
}

}  // namespace
