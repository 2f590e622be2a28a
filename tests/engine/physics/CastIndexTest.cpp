// The cast index against Bullet's own trees: through proxies made, moved, pushed, destroyed and
// steps of the broadphase, a segment must cross exactly the leaves whose boxes Bullet holds.
#include "engine/physics/CastIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace engine {
namespace {

class CastIndexTest : public ::testing::Test {
 protected:
  std::mt19937 rng{11};
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  IndexedBroadphase broadphase;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  // The broadphase leaves its proxies to whoever made them.
  ~CastIndexTest() override {
    while (!objects.empty()) RemoveAt(objects.size() - 1);
  }

  float U(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  btVector3 Point() { return btVector3(U(-40, 40), U(0, 4), U(-40, 40)); }

  void Add() { AddAt(Point()); }
  void AddAt(const btVector3& c) {
    auto o = std::make_unique<btCollisionObject>();
    const btVector3 half(U(0.2f, 2), U(0.5f, 2), U(0.2f, 2));
    o->setBroadphaseHandle(broadphase.createProxy(c - half, c + half, 0, o.get(), 1, -1, &dispatcher));
    objects.push_back(std::move(o));
  }
  void RemoveAt(size_t i) {
    broadphase.destroyProxy(objects[i]->getBroadphaseHandle(), &dispatcher);
    objects.erase(objects.begin() + static_cast<long>(i));
  }
  // A nudge (usually inside the leaf's fattened box) or a long jump.
  void Move(btCollisionObject& o, bool jump) {
    btBroadphaseProxy* p = o.getBroadphaseHandle();
    const btVector3 by = jump ? Point() - (p->m_aabbMin + p->m_aabbMax) * 0.5f : btVector3(U(-0.1f, 0.1f), 0, U(-0.1f, 0.1f));
    const btVector3 lo = p->m_aabbMin + by, hi = p->m_aabbMax + by;
    if (jump && U(0, 1) < 0.5f) {
      p->m_aabbMin = lo;
      p->m_aabbMax = hi;
      broadphase.ForceAabb(p, &dispatcher);
    } else {
      broadphase.setAabb(p, lo, hi, &dispatcher);
    }
  }

  // What Bullet's trees say the segment crosses, leaf by leaf.
  std::set<const btCollisionObject*> Crossed(const btVector3& from, const btVector3& to) {
    btVector3 dir = (to - from).normalized();
    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
      inverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      signs[i] = inverse[i] < 0;
    }
    const btScalar length = dir.dot(to - from);
    std::set<const btCollisionObject*> out;
    struct Leaves : btDbvt::ICollide {
      std::vector<const btDbvtNode*> all;
      void Process(const btDbvtNode* n) override { all.push_back(n); }
    };
    for (btDbvt& tree : broadphase.m_sets) {
      Leaves leaves;
      if (tree.m_root) btDbvt::enumLeaves(tree.m_root, leaves);
      for (const btDbvtNode* n : leaves.all) {
        const btVector3 box[2] = {n->volume.Mins(), n->volume.Maxs()};
        btScalar t = 1;
        if (btRayAabb2(from, inverse, signs, box, t, 0, length))
          out.insert(static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(n->data)->m_clientObject));
      }
    }
    return out;
  }
  std::set<const btCollisionObject*> Visited(const btVector3& from, const btVector3& to) {
    std::set<const btCollisionObject*> out;
    EXPECT_FALSE(broadphase.index.AnyAlong(from, to, [&](btCollisionObject* o, const SegmentBall&) {
      EXPECT_TRUE(out.insert(o).second) << "visited twice";
      return false;
    }));
    return out;
  }
  void ExpectSameCrossings(int segments) {
    ASSERT_EQ(broadphase.index.size(), objects.size());
    for (int s = 0; s < segments; ++s) {
      const btVector3 from = Point(), to = s % 5 == 0 ? from + btVector3(0, 3, 0) : Point();
      ASSERT_EQ(Visited(from, to), Crossed(from, to)) << "segment " << s;
    }
  }
};

TEST_F(CastIndexTest, CrossesExactlyTheBroadphaseLeavesThroughEveryChange) {
  for (int i = 0; i < 300; ++i) Add();
  ExpectSameCrossings(40);  // the first cast packs the tree
  for (int round = 0; round < 30; ++round) {
    // Between steps: nudges, jumps, new proxies (held beside the tree) and removals.
    for (int k = 0; k < 20; ++k) Move(*objects[rng() % objects.size()], k % 5 == 0);
    for (int k = 0; k < 3; ++k) Add();
    RemoveAt(rng() % objects.size());
    ExpectSameCrossings(20);
    // A step: boxes pushed again, and the broadphase moves the leaves left alone a while into
    // its fixed tree (with new boxes), and the pushed ones back.
    for (auto& o : objects)
      if (round % 4 == 0 || rng() % 4 == 0) Move(*o, false);
    broadphase.calculateOverlappingPairs(&dispatcher);
    ExpectSameCrossings(20);
  }
  // Enough new proxies to send the next cast to a fresh packing.
  for (size_t i = 0; i < CastIndex::kMaxLoose + 5; ++i) Add();
  ExpectSameCrossings(20);
  while (!objects.empty()) RemoveAt(objects.size() - 1);
  ExpectSameCrossings(3);
}

// An object the game placed at NaN or infinity gives the broadphase a box with such corners: the
// index still packs (every split makes progress) and still crosses what Bullet's trees cross.
TEST_F(CastIndexTest, PacksAndAgreesWithBoxesAtNaNAndInfinity) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 100; ++i) Add();
  for (int i = 0; i < 40; ++i) {
    auto o = std::make_unique<btCollisionObject>();
    const btVector3 c = i % 2 ? btVector3(nan, 1, nan) : btVector3(inf, 1, U(-40, 40));
    o->setBroadphaseHandle(broadphase.createProxy(c - btVector3(1, 1, 1), c + btVector3(1, 1, 1), 0, o.get(), 1, -1,
                                                  &dispatcher));
    objects.push_back(std::move(o));
  }
  ExpectSameCrossings(30);
  broadphase.calculateOverlappingPairs(&dispatcher);
  ExpectSameCrossings(30);
}

// The cast stops where its visitor says, and looks at nearer boxes first.
TEST_F(CastIndexTest, StopsAtTheFirstYesAndGoesNearFirst) {
  for (int i = 0; i < 200; ++i) AddAt(btVector3(U(-40, 40), 2, U(-3, 3)));
  const btVector3 from(-45, 2, 0), to(45, 2, 0);
  std::vector<const btCollisionObject*> order;
  EXPECT_FALSE(broadphase.index.AnyAlong(from, to, [&](btCollisionObject* o, const SegmentBall&) {
    order.push_back(o);
    return false;
  }));
  ASSERT_GT(order.size(), 3u);
  const btCollisionObject* third = order[2];
  int visits = 0;
  EXPECT_TRUE(broadphase.index.AnyAlong(from, to, [&](btCollisionObject* o, const SegmentBall&) {
    ++visits;
    return o == third;
  }));
  EXPECT_EQ(visits, 3);
  // Near first: the first box visited starts nearer than the median of the rest.
  const auto start = [](const btCollisionObject* o) { return o->getBroadphaseHandle()->m_aabbMin.x(); };
  std::vector<float> rest;
  for (size_t i = 1; i < order.size(); ++i) rest.push_back(start(order[i]));
  std::nth_element(rest.begin(), rest.begin() + rest.size() / 2, rest.end());
  EXPECT_LT(start(order[0]), rest[rest.size() / 2]);
}

}  // namespace
}  // namespace engine
