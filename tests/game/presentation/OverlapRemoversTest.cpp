// Overlap removers and destructible obstacles: which tags, directions and distances each remover
// deletes, the forward remover's short life, and an obstacle replaced once however it is hit.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameTypes.h"
#include "game/battle/BattleTestTemplates.h"
#include "game/presentation/DestroyOverlapping.h"
#include "game/presentation/DestroyOverlappingFence.h"
#include "game/presentation/DestroyOverlappingForward.h"
#include "game/presentation/DestroyOverlappingForwardWExclusion.h"
#include "game/presentation/DestructibleObstacle.h"
#include "game/units/Arrow.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

// Checks which objects the removers delete and how a destructible obstacle is replaced by its
// broken version. Most remover tests hand a collider straight to CheckOverlap and then run a
// frame, since a deletion takes effect only at the frame's end; the references to the placed
// objects then read empty or not. The timing test and the tank and shell tests use real trigger
// contacts between kinematic volumes. The obstacle fixture builds on the remover fixture and finds
// wrecks by name among the world's top-level objects.
testing_support::TypesRegistration reg{RegisterEngineTypes, RegisterGameTypes};

struct RemoverTest : testing_support::GameTest {
  /// A solid box of `tag` at `at`.
  Ref<GameObject> Place(const char* tag, Vector3 at, const char* name = "Thing") {
    GameObject* o = w().CreateObject(name);
    o->tag = tag;
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider>()->size = Vector3(0.2f);
    return o;
  }
  /// A trigger volume at `at` that carries remover T.
  template <class T>
  T* Remover(Vector3 at, float size = 0.2f) {
    GameObject* o = w().CreateObject("Remover");
    o->transform().SetPosition(at);
    // A kinematic body without gravity holds the volume where it was placed while still letting it
    // take part in trigger contacts.
    auto* body = o->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(size);
    return o->AddComponent<T>();
  }
  static Collider* Col(const Ref<GameObject>& o) { return o->GetComponent<Collider>(); }
  /// Runs the frame's end, where deletions take effect.
  void Flush() { Frames(1); }
};

TEST_F(RemoverTest, RoadRemoverTakesItsTagAnywhereAndWallsOnlyAhead) {
  // The comparison along x is strict: a wall at 0.01 goes and one at 0 stays, whatever its z.
  // Direction matters only for walls.
  struct Case {
    const char* tag;
    Vector3 at;
    bool forward, walls;
    bool deleted;
  } cases[] = {
      {"RoadItem", {-5, 0, -5}, true, true, true},   // its tag, behind and aside
      {"RoadItem", {5, 0, 5}, false, false, true},   // the wall switches do not matter
      {"Wall", {0.01f, 0, 0}, true, true, true},     // a wall ahead along +x
      {"Wall", {0, 0, 5}, true, true, false},        // same x is not ahead
      {"Wall", {-3, 0, 0}, true, true, false},       // behind
      {"Wall", {3, 0, 0}, false, true, false},       // both switches are needed
      {"Wall", {3, 0, 0}, true, false, false},
      {"Fence", {3, 0, 0}, true, true, false},       // other tags are ignored
  };
  for (const Case& c : cases) {
    auto* remover = Remover<DestroyOverlapping>({0, 0, 0});
    remover->_destroyForwardRoadItems = c.forward;
    remover->_destroysWalls = c.walls;
    Ref<GameObject> other = Place(c.tag, c.at);
    // The direct call tests the rule without a physical contact, which is why objects far outside
    // the 0.2 box can be used.
    remover->CheckOverlap(Col(other));
    Flush();
    EXPECT_EQ(!other.Get(), c.deleted) << c.tag << " at " << c.at.x << "," << c.at.z;
    if (other.Get()) w().DestroyImmediate(other.Get());
    w().DestroyImmediate(&remover->gameObject());
  }
}

TEST_F(RemoverTest, ForwardRemoversTakeOnlyNearObjectsAheadAlongZ) {
  struct Case {
    Vector3 at;
    const char* tag;
    bool useMinDist;
    bool deleted;
  } cases[] = {
      {{0, 0, 1}, "RoadItem", true, false},     // exactly the limit stays
      {{0, 0, 0.99f}, "RoadItem", true, true},  // just inside goes
      {{0.5f, 0, 0.1f}, "RoadItem", true, true},
      {{0, 0, -0.5f}, "RoadItem", true, false},  // behind stays at any distance
      {{0, 0, -0.5f}, "RoadItem", false, false},
      {{0.5f, 0, 0}, "RoadItem", true, false},   // level with it is not ahead
      {{0, 0, 30}, "RoadItem", false, true},     // without the limit, anything ahead
      {{0, 0, 0.5f}, "Wall", true, false},       // another tag
  };
  for (const Case& c : cases) {
    auto* forward = Remover<DestroyOverlappingForward>({0, 0, 0});
    forward->_useMinDist = c.useMinDist;
    auto* spared = Remover<DestroyOverlappingForwardWExclusion>({0, 0, 0});
    // Each remover gets an equal object of its own, since a deletion by one would hide what the
    // other does.
    Ref<GameObject> a = Place(c.tag, c.at);
    Ref<GameObject> b = Place(c.tag, c.at);
    forward->CheckOverlap(Col(a));
    // The exclusion remover keeps its fixed limit of 1 whatever the other's switch says.
    spared->CheckOverlap(Col(b));
    Flush();
    EXPECT_EQ(!a.Get(), c.deleted) << "forward at " << c.at.x << "," << c.at.z << " limit " << c.useMinDist;
    // With the switch off the two removers differ at z 30: the forward one deletes, so c.deleted
    // is true, but 30 < 1 is false and the object given to the exclusion remover has to stay.
    const bool fixedLimit = c.useMinDist ? c.deleted : (c.deleted && c.at.z < 1);
    EXPECT_EQ(!b.Get(), fixedLimit) << "with exclusions at " << c.at.x << "," << c.at.z;
    for (auto* o : {a.Get(), b.Get(), &forward->gameObject(), &spared->gameObject()})
      if (o) w().DestroyImmediate(o);
  }
}

TEST_F(RemoverTest, ExclusionsAndFencesByTag) {
  auto* spared = Remover<DestroyOverlappingForwardWExclusion>({0, 0, 0});
  // Both items have the same tag and place, so only the exclusion list can account for one staying
  // and the other going.
  Ref<GameObject> kept = Place("RoadItem", {0, 0, 0.5f});
  Ref<GameObject> gone = Place("RoadItem", {0, 0, 0.5f});
  spared->_exclusions = {kept};
  auto* fences = Remover<DestroyOverlappingFence>({0, 0, 0});
  Ref<GameObject> fence = Place("Fence", {0, 0, -40});
  Ref<GameObject> item = Place("RoadItem", {0, 0, 0.5f});
  for (const Ref<GameObject>& o : {kept, gone}) spared->CheckOverlap(Col(o));
  for (const Ref<GameObject>& o : {fence, item}) fences->CheckOverlap(Col(o));
  Flush();
  EXPECT_TRUE(kept.Get());
  EXPECT_FALSE(gone.Get());
  EXPECT_FALSE(fence.Get()) << "a fence goes wherever it is";
  EXPECT_TRUE(item.Get());
}

TEST_F(RemoverTest, ForwardRemoverClearsOnlyWhatTouchesItInItsFirstMoments) {
  // A box of side 2 reaches from z -1 to 1, so an item at 0.5 touches it and is removed through a
  // real contact, not through a direct call as in the tests above.
  auto* forward = Remover<DestroyOverlappingForward>({0, 5, 0}, 2);
  Ref<GameObject> early = Place("RoadItem", {0, 5, 0.5f});
  Flush();
  Flush();
  EXPECT_FALSE(early.Get()) << "touching from the start";
  Ref<DestroyOverlappingForward> ref = forward;
  // Two frames, about 0.03 s, have already run, so this ends near 1.33 s, before the limit of 1.4,
  // and the next run ends near 1.53 s, after it.
  w().RunFor(1.3f);
  EXPECT_TRUE(ref.Get());
  w().RunFor(0.2f);
  EXPECT_FALSE(ref.Get()) << "gone 1.4 s after its start";
  Ref<GameObject> late = Place("RoadItem", {0, 5, 0.5f});
  w().RunFor(0.5f);
  EXPECT_TRUE(late.Get()) << "arrives after the remover is gone";
}

struct ObstacleTest : RemoverTest {
  std::vector<GameObject*> Wrecks() {
    std::vector<GameObject*> out;
    // A wreck is a top-level object with the broken version's name; one already marked for
    // destruction is left out so that it does not count as a second.
    for (GameObject* o : w().roots())
      if (o->name == "BarrelBroken" && !o->destroyRequested()) out.push_back(o);
    return out;
  }
  ObstacleTest() {
    // A wreck that stays where it is made; the shipped ones fly apart.
    battle_test::AddTemplate("ObstacleTest/Broken", R"({"name": "BarrelBroken"})");
    battle_test::AddTemplate("ObstacleTest/Barrel", R"({"name": "Barrel", "tag": "RoadItem", "components": [
        {"type": "BoxCollider", "size": [1.2, 1.6, 1.2], "center": [0, 0.8, 0]},
        {"type": "DestructibleObstacle", "_destroyedTemplate": "ObstacleTest/Broken"}]})");
  }
  ~ObstacleTest() override { Resources::ClearCache(); }
  GameObject* Barrel(Vector3 at, Vector3 scale = Vector3(1), const char* path = "ObstacleTest/Barrel") {
    std::string error;
    auto t = Resources::TryLoad<Template>(path, error);
    EXPECT_TRUE(t) << error;
    // The turn of 30 degrees is there to be compared: a wreck that ignored the barrel's rotation
    // would stand at 0.
    GameObject* o = Instantiate(*t, at, math::Euler({0, 30, 0}));
    o->transform().SetLocalScale(scale);
    return o;
  }
  /// A tank's trigger hull driving into `at`.
  Ref<GameObject> Tank(Vector3 at) {
    GameObject* o = w().CreateObject("Tank");
    o->tag = "Tank";
    o->transform().SetPosition(at);
    auto* body = o->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(3);
    return o;
  }
  /// A shell flying into `at`.
  Ref<GameObject> Shell(Vector3 at) {
    GameObject* o = w().CreateObject("Shell");
    o->transform().SetPosition(at);
    auto* body = o->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.5f;
    // Puts the floor height far below the shells, which fly at y 5.8, so that height is not what
    // sets them off.
    o->AddComponent<Arrow>()->_floorExplodeHeight = -100;
    return o;
  }
};

TEST_F(ObstacleTest, TankContactOrProjectileReplacesTheObstacleOnce) {
  // The third case sends a tank and a shell in the same frames, where two separate hits could each
  // leave a wreck.
  enum class By { Tank, Shell, Both };
  for (By by : {By::Tank, By::Shell, By::Both}) {
    // The barrel is 1.6 * 3 = 4.8 tall from y 5 up, so hits at 5.8 land inside it. The uneven
    // scale also differs from the 1 expected of the wreck.
    Ref<GameObject> barrel = Barrel({0, 5, 0}, Vector3(2, 3, 2));
    Frames(1);
    ASSERT_TRUE(barrel.Get());
    if (by != By::Shell) Tank({0, 5.8f, 0});
    if (by != By::Tank) Shell({0, 5.8f, 0});
    Frames(2);
    EXPECT_FALSE(barrel.Get()) << static_cast<int>(by);
    const std::vector<GameObject*> wrecks = Wrecks();
    ASSERT_EQ(wrecks.size(), 1u) << static_cast<int>(by);
    EXPECT_NEAR(math::Distance(wrecks[0]->transform().position(), Vector3(0, 5, 0)), 0, 1e-4f);
    EXPECT_NEAR(math::Angle(wrecks[0]->transform().rotation(), math::Euler({0, 30, 0})), 0, 0.01f);
    EXPECT_EQ(wrecks[0]->transform().localScale(), Vector3(1)) << "the scale is copied only when asked";
    // Everything but the ground is removed, so the next case counts only its own wreck.
    for (GameObject* o : w().roots())
      if (o->name != "Ground") w().DestroyImmediate(o);
    Frames(1);
  }
}

TEST_F(ObstacleTest, SecondHitInTheSameFrameAndOtherContactsDoNothing) {
  GameObject* barrel = Barrel({0, 5, 0}, Vector3(2), "Scenery/Barrel");
  auto* obstacle = barrel->GetComponent<DestructibleObstacle>();
  obstacle->_setLocalScale = true;
  // The soldier stands right where the barrel is, so only its tag can be the reason that nothing
  // breaks.
  Ref<GameObject> soldier = Place("Enemy", {0, 5, 0});
  obstacle->OnTriggerEnter(Col(soldier));
  EXPECT_FALSE(obstacle->isDestroyed) << "only tanks break it by contact";
  obstacle->OnExplode();
  obstacle->OnExplode();
  // The message finds the method by name, and this third hit has to be ignored just like the
  // second direct call.
  barrel->SendMessage(MethodIdOf("OnExplode"));
  Flush();
  ASSERT_EQ(Wrecks().size(), 1u);
  EXPECT_EQ(Wrecks()[0]->transform().localScale(), Vector3(2));

  GameObject* bare = w().CreateObject("Bare");
  // With no destroyed template set there is nothing to put in the obstacle's place, so the hit
  // ends in a log line.
  bare->AddComponent<DestructibleObstacle>()->OnExplode();
  Flush();
  EXPECT_TRUE(log.Contains("no destroyed version"));
}

}  // namespace
