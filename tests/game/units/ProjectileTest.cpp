// Projectiles: flight and burst, sticking in units, the owner, road items, the 10 s life, and the
// splash damage with its army-size balance, dealt once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/GameModel.h"
#include "game/units/Arrow.h"
#include "game/units/BaseCharacter.h"
#include "game/units/DestroyOnCollision.h"
#include "game/presentation/DestroyAfterTime.h"
#include "engine/media/ParticleSystem.h"
#include "support/GameTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::Arrow;
using game::BaseCharacter;
using game::GameModel;

// Answers the message a destructible road item takes.
class RoadItemProbe : public engine::Component {
 public:
  // A count rather than a flag, so that a second trigger by the same projectile would show.
  int explosions = 0;
  void OnExplode() { ++explosions; }
  // Reflection makes OnExplode reachable by name, which is how a projectile that does not know
  // this type can call it.
  static void Reflect(engine::Reflector<RoadItemProbe>& r) { r.Method("OnExplode", &RoadItemProbe::OnExplode); }
};

// Builds projectiles and units from bare components. Most contacts are made by calling
// OnTriggerEnter directly, so these tests decide the order of hits and do not depend on the
// physics step; only the fall onto the ground uses a real contact.
class ProjectileTest : public testing_support::GameTest {
 protected:
  // Runs once, before the first test of the suite, so the probe is known by the time a test adds
  // it to an object.
  static void SetUpTestSuite() { engine::TypeRegistry::Instance().Register<RoadItemProbe>("ProjectileTest.RoadItemProbe"); }

  // A projectile at `p`, held still (kinematic) unless `flying`.
  engine::Ref<Arrow> MakeArrow(Vector3 p, bool flying = false) {
    GameObject* go = w().CreateObject("Projectile");
    go->transform().SetPosition(p);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->isKinematic = !flying;
    // A trigger reports contacts without being pushed back by them, so the projectile's motion
    // changes only where its own code changes it.
    go->AddComponent<engine::SphereCollider>()->isTrigger = true;
    return go->AddComponent<Arrow>();
  }
  // The tag decides how a projectile treats a direct contact; the GameModel lists decide who takes
  // splash. Tests that need splash must enter the unit in a list themselves.
  BaseCharacter* MakeUnit(Vector3 p, bool tank, float lives = 1000, const char* tag = "Untagged") {
    GameObject* go = w().CreateObject("Unit");
    go->tag = tag;
    go->transform().SetPosition(p);
    go->AddComponent<engine::BoxCollider>();
    auto* u = go->AddComponent<BaseCharacter>();
    u->IsTank = tank;
    u->lives = lives;
    return u;
  }
  void FillPlayerTroops(int n) {
    for (int i = 0; i < n; ++i) GameModel::PlayerTroops.emplace_back(&w().CreateObject("Troop")->transform());
  }
  // The world takes ownership, so the returned reference is good only until the next SetRandom.
  // Draws have to be queued before the frame that uses them.
  engine::ScriptedRandom& Script() {
    auto s = std::make_unique<engine::ScriptedRandom>();
    // Taken before the move, after which s is empty.
    auto* raw = s.get();
    w().SetRandom(std::move(s));
    return *raw;
  }
  static engine::Collider* ColliderOf(GameObject& o) { return o.GetComponent<engine::Collider>(); }
};

// ---- Splash damage --------------------------------------------------------------------------

TEST_F(ProjectileTest, SplashOnTanksFollowsTheArmySizeBalance) {
  struct Case {
    bool enemy;
    int troops;
    float balance;  // the factor on _baseDamage
  };
  // Thresholds: few 6, very few 3, many 7.
  const Case cases[] = {
      {true, 2, 0.0375f},  // below both: 0.25 x 0.15
      {true, 4, 0.25f},    // below few only
      {true, 6, 1.f},      // neither below nor above
      {true, 8, 3.f},      // above many
      {false, 2, 11.25f},  // 2.5 x 4.5
      {false, 4, 2.5f},
      {false, 8, 1.f},     // a player projectile has no large-army factor
  };
  for (const auto& c : cases) {
    // Empties the lists, so tanks of earlier cases, which still stand in the same place, are out
    // of the splash and the troop count starts from zero.
    GameModel::RestoreProcessStartState();
    FillPlayerTroops(c.troops);
    BaseCharacter* tank = MakeUnit({3, 3, 0}, true);
    (c.enemy ? GameModel::deployedUnitTargets : GameModel::enemyTroopObjects).emplace_back(&tank->gameObject());
    engine::Ref<Arrow> a = MakeArrow({0, 3, 0});
    a->IsEnemy = c.enemy;
    a->_splashDamage = true;
    a->_baseDamage = 2;
    a->_floorExplodeHeight = 5;  // bursts at the first frame
    Script().Int(10);            // k for the tank
    Frames(1);
    // With k = 10 and a base damage of 2, a balance of 0.0375 costs 2 x 0.0375 x 10 = 0.75 lives,
    // and 11.25 costs 225.
    EXPECT_NEAR(tank->lives, 1000 - 2 * c.balance * 10, 1e-3f) << "enemy " << c.enemy << " troops " << c.troops;
  }
}

TEST_F(ProjectileTest, SplashReachesOnlyTheOpposingListWithinTheRadius) {
  FillPlayerTroops(6);
  BaseCharacter* soldier = MakeUnit({5, 3, 0}, false, 100);
  BaseCharacter* edge = MakeUnit({20, 3, 0}, false, 100);  // exactly at the radius
  // Nearer than the soldier who is hit, so only its list can keep it from harm.
  BaseCharacter* ownSide = MakeUnit({2, 3, 0}, false, 100);
  GameObject* bare = w().CreateObject("NoUnit");
  // The object without a unit and the null entry must be passed over without ending the frame in
  // an error.
  GameModel::enemyTroopObjects = {&soldier->gameObject(), &edge->gameObject(), bare, nullptr};
  GameModel::deployedUnitTargets = {&ownSide->gameObject()};
  engine::Ref<Arrow> a = MakeArrow({0, 3, 0});
  a->_splashDamage = true;
  a->_floorExplodeHeight = 5;
  // Only one draw is queued, as one soldier alone is to be hit: 20 x 0.5 x 1.3 = 13, which leaves
  // 87.
  Script().Real(0.5f);
  Frames(1);
  // A soldier takes amount x r x 1.3, with no balance.
  EXPECT_FLOAT_EQ(soldier->lives, 100 - 20 * 0.5f * 1.3f);
  EXPECT_FLOAT_EQ(edge->lives, 100);
  EXPECT_FLOAT_EQ(ownSide->lives, 100);
}

TEST_F(ProjectileTest, AStuckProjectileDealsItsSplashOnce) {
  FillPlayerTroops(6);
  BaseCharacter* target = MakeUnit({0, 3, 0}, true, 1000, "Tank");
  BaseCharacter* other = MakeUnit({0, 3, 4}, true, 1000, "Enemy");
  GameModel::enemyTroopObjects = {&target->gameObject(), &other->gameObject()};
  // At height 6 it does not burst in its first frame as the projectiles at height 3 do, so the
  // contact below is what sets off the splash. The tanks are 3 and 5 away, both within reach.
  engine::Ref<Arrow> a = MakeArrow({0, 6, 0});
  a->_splashDamage = true;  // and no hit effect, so every contact would act again
  // k for the two tanks at the first and last place of its range, 6 to 13; then draws a second
  // splash would take.
  Script().Real(0).Real(1).Int(13).Int(13).Int(13).Int(13);
  Frames(1);
  a->OnTriggerEnter(ColliderOf(target->gameObject()));
  EXPECT_FLOAT_EQ(target->lives, 994);
  EXPECT_FLOAT_EQ(other->lives, 987);
  a->OnTriggerEnter(ColliderOf(other->gameObject()));
  EXPECT_FLOAT_EQ(target->lives, 994) << "a second contact deals no second splash";
  // Its life runs out: it bursts, still without a second splash.
  w().RunFor(10.2f);
  EXPECT_FALSE(a) << "the stuck projectile bursts after 10 s";
  EXPECT_FLOAT_EQ(target->lives, 994);
  EXPECT_FLOAT_EQ(other->lives, 987);
}

// ---- Contacts -------------------------------------------------------------------------------

TEST_F(ProjectileTest, HittingAUnitSticksOrBurstsAndTheOwnerIsIgnored) {
  // Registers a template that holds nothing but a named root, so that Find can tell whether the
  // hit effect was made.
  engine::Resources::Add<engine::Template>("ProjectileTest/Hit", [] {
    auto t = std::make_shared<engine::Template>();
    t->root.name = "HitFx";
    return t;
  }());
  for (bool destroyOnHit : {false, true}) {
    BaseCharacter* unit = MakeUnit({20, 3, 0}, false, 100, "Enemy");
    GameObject* owner = w().CreateObject("Owner");
    owner->transform().SetPosition({-20, 3, 0});
    // The owner has the same tag as the unit that is hit later, so only the arrowOwner check can
    // explain why touching it does nothing.
    owner->tag = "Enemy";
    owner->AddComponent<engine::BoxCollider>();
    engine::Ref<Arrow> a = MakeArrow({0, 3.5f, 0}, true);
    a->arrowOwner = owner;
    a->_destroyOnEnemyCollision = destroyOnHit;
    a->_hitFx = engine::AssetRef<engine::Template>("ProjectileTest/Hit");
    auto* body = a->GetComponent<engine::Rigidbody>();
    body->useGravity = false;
    Frames(1);
    // A known speed, so that the zero velocity after sticking proves that the projectile was
    // stopped. With gravity off it also keeps its height.
    body->SetVelocity({5, 0, 0});

    // The owner must come first: after a real hit the projectile is stuck or bursting, and an
    // ignored contact could no longer be told from one that came too late.
    a->OnTriggerEnter(owner->GetComponent<engine::Collider>());
    EXPECT_FALSE(body->isKinematic) << "touching the owner does nothing";
    EXPECT_EQ(w().Find("HitFx"), nullptr);

    a->OnTriggerEnter(ColliderOf(unit->gameObject()));
    ASSERT_NE(w().Find("HitFx"), nullptr);
    EXPECT_TRUE(a->hitGround);
    Frames(1);
    if (destroyOnHit) {
      EXPECT_FALSE(a) << "bursts on the unit";
    } else {
      ASSERT_TRUE(a) << "sticks in the unit";
      EXPECT_EQ(a->transform().parent(), &unit->transform());
      EXPECT_TRUE(body->isKinematic);
      EXPECT_EQ(body->velocity(), Vector3(0));
      // The stuck projectile is now a child of the unit, so destroying the unit destroys it as
      // well.
      w().Destroy(&unit->gameObject());
      Frames(1);
      EXPECT_FALSE(a) << "goes with the unit";
    }
    // The next pass begins by checking that no HitFx exists, so this one has to be gone by then.
    w().Destroy(w().Find("HitFx"));
    Frames(1);
  }
}

TEST_F(ProjectileTest, ARoadItemIsTriggeredAndTheProjectileBurstsThere) {
  GameObject* item = w().CreateObject("Barrel");
  item->tag = "RoadItem";
  item->AddComponent<engine::BoxCollider>();
  auto* probe = item->AddComponent<RoadItemProbe>();
  GameObject* trail = w().CreateObject("Trail");
  auto* ps = trail->AddComponent<engine::ParticleSystem>();
  engine::Ref<Arrow> a = MakeArrow({0, 6, 0});
  trail->transform().SetParent(&a->transform());
  // The trail is a child of the projectile and would be destroyed with it; naming it here is what
  // lets the burst detach it first, stop its emission and give it a DestroyAfterTime.
  a->_detachableParticles = trail;
  Frames(1);
  a->OnTriggerEnter(item->GetComponent<engine::Collider>());
  EXPECT_EQ(probe->explosions, 1);
  Frames(1);
  EXPECT_FALSE(a);
  EXPECT_EQ(trail->transform().parent(), nullptr) << "the trail is left behind";
  EXPECT_FALSE(ps->emissionEnabled);
  EXPECT_NE(trail->GetComponent<game::DestroyAfterTime>(), nullptr);
}

TEST_F(ProjectileTest, AFlyingProjectileBurstsOnTheGroundAndOnItsOwnAfterTenSeconds) {
  // Falling onto a ground box whose top is at 3: contact bursts it before it gets below 2.7.
  GameObject* ground = w().CreateObject("Ground");
  // The box is 1 high and centred at 2.5, which puts its top at 3.
  ground->transform().SetPosition({0, 2.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->size = {50, 1, 50};
  engine::Ref<Arrow> falling = MakeArrow({0, 6, 0}, true);
  ASSERT_TRUE(w().RunUntil([&] { return !falling; }, 3));
  EXPECT_FALSE(falling);

  // Held in the air with nothing around: it goes at 10 s, not before.
  engine::Ref<Arrow> held = MakeArrow({0, 30, 0});
  Frames(1);
  // With the frame before it this makes about 9.82 s; the next step brings it to about 10.22 s, so
  // the end must fall between the two.
  w().RunFor(9.8f);
  EXPECT_TRUE(held);
  w().RunFor(0.4f);
  EXPECT_FALSE(held);
}

// ---- DestroyOnCollision ---------------------------------------------------------------------

TEST_F(ProjectileTest, DestroyOnCollisionGoesOnItsTagOrAWallAhead) {
  // The object stands unrotated at the origin, so positive x is ahead of it and negative x behind.
  // A road item counts even from behind, while a wall counts only when it is ahead and
  // _destroysWalls is set.
  struct Case {
    const char* tag;
    float otherX;
    bool walls;
    bool destroyed;
  };
  const Case cases[] = {
      {"RoadItem", -5, true, true},
      {"Wall", 5, true, true},
      {"Wall", -5, true, false},  // behind it
      {"Wall", 5, false, false},
      {"Untagged", 5, true, false},
  };
  for (const auto& c : cases) {
    GameObject* self = w().CreateObject("Self");
    auto* d = self->AddComponent<game::DestroyOnCollision>();
    d->_destroysWalls = c.walls;
    GameObject* other = w().CreateObject("Other");
    other->tag = c.tag;
    other->transform().SetPosition({c.otherX, 0, 0});
    // Called directly, so the two colliders need not overlap at 5 units apart.
    d->OnTriggerStay(other->AddComponent<engine::BoxCollider>());
    // Read before the next frame, because the object is removed in that frame and self would then
    // point at nothing.
    EXPECT_EQ(self->destroyRequested(), c.destroyed) << c.tag << " at " << c.otherX;
    Frames(1);
  }
}

}  // namespace
