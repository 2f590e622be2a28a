// Ray, line and sphere queries: nearest hit, layer masks, triggers, and transforms moved since
// the last step.
#include <gmock/gmock.h>

#include <random>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Along +Z from the origin: a box on the ignore-raycast layer at 2, a trigger at 3, a wall at 5,
// each a metre deep, so their near faces are at 1.5, 2.5 and 4.5.
class Queries : public PhysicsTest {
 protected:
  Queries() {
    Box("Hidden", Vector3(0, 0, 2))->gameObject().layer = kIgnoreRaycastLayer;
    Box("Trigger", Vector3(0, 0, 3), Vector3(1), true);
    Box("Wall", Vector3(0, 0, 5))->gameObject().layer = 8;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->name());
    return out;
  }
};

struct RayCase {
  const char* label;
  float maxDistance;
  int mask;
  QueryTriggers triggers;
  const char* hit;  // null: nothing
  float distance;
};

class RayQueries : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayQueries, NearestVisibleHit) {
  const RayCase& c = GetParam();
  RaycastHit hit;
  const bool found = Physics::Raycast(Ray{Vector3(0), Vector3(0, 0, 1)}, hit, c.maxDistance, c.mask, c.triggers);
  // The line that only asks whether anything is in the way gives the same answer.
  const Vector3 end(0, 0, std::min(c.maxDistance, 50.f));
  EXPECT_EQ(Physics::Linecast(Vector3(0), end, c.mask, c.triggers), c.hit != nullptr);
  if (!c.hit) {
    EXPECT_FALSE(found) << hit.gameObject()->name;
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.gameObject()->name, c.hit);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

constexpr float kFar = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, RayQueries,
    ::testing::Values(RayCase{"DefaultSkipsIgnoreRaycastLayer", kFar, kDefaultRaycastLayers, QueryTriggers::Collide, "Trigger", 2.5f},
                      RayCase{"TriggersIgnored", kFar, kDefaultRaycastLayers, QueryTriggers::Ignore, "Wall", 4.5f},
                      RayCase{"AllLayers", kFar, kAllLayers, QueryTriggers::Collide, "Hidden", 1.5f},
                      RayCase{"OnlyWallLayer", kFar, 1 << 8, QueryTriggers::Collide, "Wall", 4.5f},
                      RayCase{"MaskWithNothing", kFar, 1 << 9, QueryTriggers::Collide, nullptr, 0},
                      RayCase{"TooShort", 2.4f, kDefaultRaycastLayers, QueryTriggers::Collide, nullptr, 0},
                      RayCase{"JustLongEnough", 2.6f, kDefaultRaycastLayers, QueryTriggers::Collide, "Trigger", 2.5f},
                      RayCase{"ZeroLength", 0, kAllLayers, QueryTriggers::Collide, nullptr, 0}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(Queries, DefaultRaycastArgumentsAreThePointerRay) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{Vector3(0), Vector3(0, 0, 1)}, hit));
  EXPECT_EQ(hit.gameObject()->name, "Trigger");
  EXPECT_FALSE(Physics::Raycast(Ray{Vector3(0), Vector3(0, 0, -1)}, hit));
  EXPECT_FALSE(Physics::Raycast(Ray{Vector3(0), Vector3(0)}, hit)) << "no direction";
  EXPECT_FALSE(Physics::Raycast(Ray{Vector3(0, 0, 5), Vector3(0, 0, 1)}, hit)) << "starts inside the wall";
}

TEST_F(Queries, LinecastHitsNearestOnTheSegmentFromEitherEnd) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Linecast(Vector3(0), Vector3(0, 0, 4), hit));
  EXPECT_EQ(hit.gameObject()->name, "Trigger");
  EXPECT_FALSE(Physics::Linecast(Vector3(0), Vector3(0, 0, 2.4f), hit));
  ASSERT_TRUE(Physics::Linecast(Vector3(0, 0, 10), Vector3(0), hit, kDefaultRaycastLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.gameObject()->name, "Wall");
  EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, 1, 1e-3f);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_FALSE(Physics::Linecast(Vector3(1), Vector3(1), hit));
}

// The yes-or-no line stops at the first meeting it finds and looks at nearer parts of the scene
// first; on a crowded field it must answer exactly whether the nearest-hit line finds anything,
// from inside units and crates as well as from the open, and as the field changes.
TEST_F(Queries, YesOrNoLineAgreesWithTheNearestHitOnACrowdedField) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1.f, 1.f);
  std::vector<Vector3> starts;
  for (int i = 0; i < 160; ++i) {
    const Vector3 at(30 * u(rng), 1 + u(rng), 30 * u(rng));
    starts.push_back(at + Vector3(0.1f * u(rng), 0.3f * u(rng), 0.1f * u(rng)));
    const std::string name = "Thing" + std::to_string(i);
    switch (i % 4) {
      case 0: {  // a unit: a capsule on a kinematic body, some on the ignore-raycast layer
        GameObject* go = Object(name, at);
        auto* c = go->AddComponent<CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 1.8f;
        Body(c, true);
        if (i % 8 == 0) go->layer = kIgnoreRaycastLayer;
        break;
      }
      case 1:
        Box(name, at, Vector3(1 + 2 * std::fabs(u(rng)), 1, 0.3f + std::fabs(u(rng))), i % 12 == 1)
            ->transform()
            .SetRotation(math::Euler(Vector3(0, 180 * u(rng), 0)));
        break;
      case 2:
        Sphere(name, at, 0.2f + 0.5f * std::fabs(u(rng)), i % 10 == 2);
        break;
      default: {
        auto* c = Object(name, at)->AddComponent<CapsuleCollider>();
        c->direction = i % 3;
        c->height = 3;
        break;
      }
    }
  }
  Frames(1);
  int hits = 0, total = 0;
  const auto compare = [&](int round) {
    for (const QueryTriggers triggers : {QueryTriggers::Collide, QueryTriggers::Ignore})
      for (size_t i = 0; i < starts.size(); ++i)
        for (int k = 0; k < 4; ++k) {
          const Vector3 from = k == 0 ? starts[i] : Vector3(30 * u(rng), 3 * u(rng) + 1, 30 * u(rng));
          const Vector3 to =
              starts[(i * 7 + static_cast<size_t>(k) * 13 + 1) % starts.size()] + Vector3(0, 5 * std::fabs(u(rng)), 0);
          RaycastHit hit;
          const bool nearest = Physics::Linecast(from, to, hit, kDefaultRaycastLayers, triggers);
          ASSERT_EQ(Physics::Linecast(from, to, kDefaultRaycastLayers, triggers), nearest)
              << "round " << round << ", segment " << i << "/" << k;
          hits += nearest;
          ++total;
        }
  };
  compare(0);
  // And as in play, between casts and across steps: things walk a little, some are carried far,
  // some go and new ones come.
  for (int round = 1; round <= 6; ++round) {
    for (int k = 0; k < 20; ++k) {
      GameObject* go = w().Find("Thing" + std::to_string(static_cast<int>(rng() % starts.size())));
      if (!go) continue;
      const Vector3 by = k % 5 == 0 ? Vector3(20 * u(rng), 0, 20 * u(rng)) : Vector3(0.1f * u(rng), 0, 0.1f * u(rng));
      go->transform().SetPosition(go->transform().position() + by);
    }
    w().DestroyImmediate(w().Find("Thing" + std::to_string(round * 11)));
    Sphere("New" + std::to_string(round), Vector3(30 * u(rng), 1, 30 * u(rng)), 0.5f);
    compare(round);
    if (round % 2 == 0) Frames(1);
  }
  // Both answers are common enough to mean something.
  EXPECT_GT(hits, total / 5);
  EXPECT_LT(hits, total * 4 / 5);
}

// The yes-or-no line passes most objects by a ball the cast index keeps with their boxes: an
// object moved into or out of the line between steps, a little or far, on its own or on a body,
// must be seen where it is now.
TEST_F(Queries, YesOrNoLineSeesObjectsMovedIntoAndOutOfItBetweenSteps) {
  auto* unit = Object("Unit", Vector3(40, 1, 40))->AddComponent<CapsuleCollider>();
  Body(unit, true);
  Sphere("Ball", Vector3(-40, 1, 40), 0.5f);
  Box("Crate", Vector3(40, 1, -40));
  Frames(1);
  const Vector3 from(-10, 1, 20), to(10, 1, 20);
  ASSERT_FALSE(Physics::Linecast(from, to));
  for (const char* name : {"Unit", "Ball", "Crate"}) {
    Transform& t = w().Find(name)->transform();
    const Vector3 away = t.position();
    for (const Vector3 at : {Vector3(0, 1, 20), Vector3(3, 1, 20.3f)}) {  // far, then a little
      t.SetPosition(at);
      EXPECT_TRUE(Physics::Linecast(from, to)) << name << " at " << at.x;
      t.SetPosition(at + Vector3(0, 0, 1.5f));
      EXPECT_FALSE(Physics::Linecast(from, to)) << name << " beside " << at.x;
    }
    t.SetPosition(away);
  }
}

TEST_F(Queries, OverlapSphereByMaskAndTriggers) {
  // Centred on the trigger: reaches the hidden box (0.5 away) but not the wall (1.5 away).
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(0, 0, 3), 1.2f)), ElementsAre("Hidden", "Trigger"));
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(0, 0, 3), 1.2f, kAllLayers, QueryTriggers::Ignore)),
              ElementsAre("Hidden"));
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(0, 0, 3), 1.2f, kDefaultRaycastLayers)), ElementsAre("Trigger"));
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(0, 0, 3), 1.6f)), ElementsAre("Hidden", "Trigger", "Wall"));
  EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 10, 3), 1.f), IsEmpty());
}

TEST_F(Queries, SeeTransformsMovedSinceTheLastStep) {
  Frames(1);
  GameObject* wall = w().Find("Wall");
  wall->transform().SetPosition(Vector3(0, 0, 8));
  wall->transform().SetLocalScale(Vector3(1, 1, 2));  // two metres deep now
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{Vector3(0), Vector3(0, 0, 1)}, hit, kFar, kAllLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.gameObject()->name, "Hidden");
  w().Find("Hidden")->GetComponent<BoxCollider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(Ray{Vector3(0), Vector3(0, 0, 1)}, hit, kFar, kAllLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.gameObject()->name, "Wall");
  EXPECT_NEAR(hit.distance, 7, 1e-3f);
  EXPECT_EQ(hit.rigidbody(), nullptr);

  // Switched off, queries see the scene as last synced until the game syncs it.
  PhysicsWorld& physics = w().Module<PhysicsWorld>();
  physics.autoSyncTransforms = false;
  wall->transform().SetPosition(Vector3(0, 0, 20));
  ASSERT_TRUE(Physics::Raycast(Ray{Vector3(0), Vector3(0, 0, 1)}, hit, kFar, kAllLayers, QueryTriggers::Ignore));
  EXPECT_NEAR(hit.distance, 7, 1e-3f);
  physics.SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Ray{Vector3(0), Vector3(0, 0, 1)}, hit, kFar, kAllLayers, QueryTriggers::Ignore));
  EXPECT_NEAR(hit.distance, 19, 1e-3f);
}

// Between steps a query looks only at what moved; it must still see everything a move reaches.
TEST_F(Queries, SeeMovesThroughParentsReparentingAndBodiesComingAndGoing) {
  GameObject* holder = Object("Holder", Vector3(10, 0, 0));
  GameObject* post = Object("Post", Vector3(10, 0, 3), &holder->transform());
  post->AddComponent<BoxCollider>();
  Frames(1);
  const Ray ray{Vector3(0), Vector3(0, 0, 1)};
  const auto first = [&] {
    RaycastHit hit;
    return Physics::Raycast(ray, hit, kFar, kDefaultRaycastLayers, QueryTriggers::Ignore) ? hit : RaycastHit{};
  };
  w().Find("Wall")->transform().SetParent(nullptr);  // a no-op re-parent moves nothing
  holder->transform().SetPosition(Vector3(0));  // the post, a child, comes onto the ray at z 3
  EXPECT_NEAR(first().distance, 2.5f, 1e-3f);
  EXPECT_EQ(first().gameObject(), post);
  holder->transform().SetLocalScale(Vector3(1, 1, 3));  // the post now starts at z 7.5
  EXPECT_EQ(first().gameObject()->name, "Wall");
  post->transform().SetParent(nullptr, false);  // local z 3 is world z 3 again, unscaled
  EXPECT_EQ(first().gameObject(), post);
  auto* hull = holder->AddComponent<BoxCollider>();
  hull->center = Vector3(5, 0, 0);  // off the ray
  Rigidbody* rb = Body(hull, true);  // a body on the old parent
  post->transform().SetParent(&holder->transform());
  EXPECT_EQ(first().rigidbody(), rb);
  rb->SetEnabled(false);  // the post is a static collider again
  EXPECT_EQ(first().gameObject(), post);
  EXPECT_EQ(first().rigidbody(), nullptr);
  auto* late = Box("Late", Vector3(0, 0, 1))->gameObject().GetComponent<BoxCollider>();
  EXPECT_EQ(first().collider, late);
  // The same answers as a whole-scene sync would give.
  w().Module<PhysicsWorld>().SyncTransforms();
  EXPECT_EQ(first().collider, late);
}

// Colliders are found under a moved transform by their object's handle slot first; objects come
// and go in the slots others left.
TEST_F(Queries, MovesAreSeenForObjectsInRecycledSlots) {
  Frames(1);
  const Ray ray{Vector3(0), Vector3(0, 0, 1)};
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    GameObject* holder = Object("Holder", Vector3(10, 0, 0));
    GameObject* post = Object("Post", Vector3(10, 0, 1 + round * 0.5f), &holder->transform());
    post->AddComponent<BoxCollider>();
    if (round % 2) post->AddComponent<SphereCollider>();  // two on one object
    Frames(1);
    holder->transform().SetPosition(Vector3(0));  // brings the post onto the ray
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, kFar, kDefaultRaycastLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.gameObject(), post);
    EXPECT_NEAR(hit.distance, 0.5f + round * 0.5f, 1e-3f);
    w().DestroyImmediate(holder);
    ASSERT_TRUE(Physics::Raycast(ray, hit, kFar, kDefaultRaycastLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.gameObject()->name, "Wall");
  }
}

TEST_F(Queries, ColliderFieldsChangedByTheGameTakeEffectAtTheNextSync) {
  Frames(1);
  auto* wall = w().Find("Wall")->GetComponent<BoxCollider>();
  auto* trigger = w().Find("Trigger")->GetComponent<BoxCollider>();
  const Ray ray{Vector3(0), Vector3(0, 0, 1)};
  RaycastHit hit;
  trigger->isTrigger = false;
  trigger->size = Vector3(1, 1, 2);
  // Nothing moved: a query looks at no collider, and the trigger is still one.
  ASSERT_TRUE(Physics::Raycast(ray, hit, kFar, kDefaultRaycastLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.gameObject()->name, "Wall");
  w().Module<PhysicsWorld>().SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(ray, hit, kFar, kDefaultRaycastLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, trigger);
  EXPECT_NEAR(hit.distance, 2, 1e-3f);
  trigger->isTrigger = true;
  wall->center = Vector3(0, 0, -1);
  wall->gameObject().layer = 0;
  Frames(1);  // each step starts with a full sync
  ASSERT_TRUE(Physics::Raycast(ray, hit, kFar, 1 << 0, QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

TEST_F(Queries, BodyPartsAreToldApartByLayerAndCollider) {
  // One body of two parts: a shield on the ignore-raycast layer in front, a torso behind.
  GameObject* soldier = Object("Soldier", Vector3(3, 0, 0));
  Rigidbody* rb = Body(&soldier->transform(), true);
  GameObject* shield = Object("Shield", Vector3(3, 0, 2), &soldier->transform());
  shield->layer = kIgnoreRaycastLayer;
  shield->AddComponent<BoxCollider>()->size = Vector3(1, 1, 0.2f);
  Object("Torso", Vector3(3, 0, 4), &soldier->transform())->AddComponent<SphereCollider>();
  const Ray ray{Vector3(3, 0, 0), Vector3(0, 0, 1)};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.gameObject()->name, "Torso");
  EXPECT_EQ(hit.rigidbody(), rb);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast(ray, hit, kFar, kAllLayers));
  EXPECT_EQ(hit.gameObject()->name, "Shield");
  EXPECT_NEAR(hit.distance, 1.9f, 1e-3f);
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(3, 0, 4), 0.6f)), ElementsAre("Torso"));
}

TEST_F(Queries, ColliderBoundsFollowRotationAndScale) {
  BoxCollider* plank = Box("Plank", Vector3(10, 0, 0), Vector3(4, 1, 1));
  plank->center = Vector3(1, 0, 0);
  plank->transform().SetEulerAngles(Vector3(0, 90, 0));
  plank->transform().SetLocalScale(Vector3(2, 1, 1));
  const Bounds b = plank->bounds();
  // Size 8 x 1 x 1 along local X, which now points along -Z; the centre sits 2 m along it.
  EXPECT_NEAR(b.center.x, 10, 1e-4f);
  EXPECT_NEAR(b.center.z, -2, 1e-4f);
  EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f);
  EXPECT_NEAR(b.extents.z, 4, 1e-4f);
  CapsuleCollider* unit = Object("Unit", Vector3(0, 0, -20))->AddComponent<CapsuleCollider>();
  unit->direction = 2;
  EXPECT_NEAR(unit->bounds().extents.z, 1, 1e-4f);
  EXPECT_NEAR(unit->bounds().extents.y, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace physics_test

