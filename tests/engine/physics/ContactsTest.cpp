// Contact messages: which pairs report, enter/stay/exit by step, order, and objects that leave
// or die while touching.
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks trigger messages by comparing the whole event log with expected lines such as "5
// Target.TriggerEnter(Mover)", where the number is the frame. The fixture makes a frame one
// physics step, so frame numbers count steps too. A test builds colliders, gives them a
// ContactLog, then moves, disables or destroys them between frames and lets the next step notice.
// The order of lines within a step is part of what is expected. The last test needs no scene: it
// looks up the physics types and their fields by name.
enum class Kind { Static, Kinematic };

// A Kinematic side gets a kinematic Rigidbody; a Static side gets no body at all, even when it is
// the mover. The reports flag is written out for each row rather than worked out from the other
// fields.
struct PassCase {
  const char* label;
  Kind moverBody;
  bool moverTrigger;
  Kind targetBody;
  bool targetTrigger;
  bool reports;
};

class PassThrough : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// A sphere moved by its transform passes through a unit box at the origin, half a metre a step:
// it overlaps on the steps where it stands at -0.75, -0.25, 0.25 and 0.75.
TEST_P(PassThrough, ReportsEnterStayExitOnlyForPairsThatReport) {
  const PassCase& c = GetParam();
  // The target is made before the mover and so has the lower id, which puts its line first in each
  // pair of events.
  BoxCollider* target = Box("Target", Vector3(0), Vector3(1), c.targetTrigger);
  if (c.targetBody == Kind::Kinematic) Body(target, true);
  Log(target);
  SphereCollider* mover = Sphere("Mover", Vector3(-2.75f, 0, 0), 0.5f, c.moverTrigger);
  if (c.moverBody == Kind::Kinematic) Body(mover, true);
  Log(mover);

  // The frame runs before the move, so frame n sees the mover at -2.75 + 0.5 * (n - 1): -1.25 in
  // frame 4, -0.75 in frame 5. With radius 0.5 against a face at -0.5, contact needs a centre
  // within 1 of the origin, so frame 4 misses and frame 5 overlaps. No step lands on exactly 1.
  for (int step = 1; step <= 8; ++step) {
    Frames(1);
    mover->transform().Translate(Vector3(0.5f, 0, 0), Space::World);
  }
  // The shapes did overlap in frames 5 to 8, so an empty log here means the pair is silent, not
  // that it never met.
  if (!c.reports) {
    EXPECT_THAT(Events(), IsEmpty());
    return;
  }
  // Guards the table: a reporting row without a trigger on either side stops here instead of
  // failing against the list of trigger messages below.
  const bool trigger = c.moverTrigger || c.targetTrigger;
  ASSERT_TRUE(trigger) << "only triggers can pass through";
  // The mover stood at -0.75 during frame 5, 0.75 during frame 8, outside again in frame 9.
  Frames(1);
  // The step of an enter also sends a stay, and the step of an exit sends the exit alone. Four
  // overlapping steps therefore give each side one enter, four stays and one exit.
  EXPECT_THAT(Events(), ElementsAre("5 Target.TriggerEnter(Mover)", "5 Mover.TriggerEnter(Target)",
                                    "5 Target.TriggerStay(Mover)", "5 Mover.TriggerStay(Target)",
                                    "6 Target.TriggerStay(Mover)", "6 Mover.TriggerStay(Target)",
                                    "7 Target.TriggerStay(Mover)", "7 Mover.TriggerStay(Target)",
                                    "8 Target.TriggerStay(Mover)", "8 Mover.TriggerStay(Target)",
                                    "9 Target.TriggerExit(Mover)", "9 Mover.TriggerExit(Target)"));
}

// A trigger and a solid report even when neither has a body, as in the second row. Two triggers
// differ: the kinematic pair reports, the static pair does not. Two solids stay silent here, with
// or without kinematic bodies.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PassThrough,
    ::testing::Values(PassCase{"KinematicTriggerThroughStaticWall", Kind::Kinematic, true, Kind::Static, false, true},
                      PassCase{"StaticTriggerAroundMovedCollider", Kind::Static, false, Kind::Static, true, true},
                      PassCase{"MovedTriggerThroughKinematic", Kind::Static, true, Kind::Kinematic, false, true},
                      PassCase{"KinematicTriggers", Kind::Kinematic, true, Kind::Kinematic, true, true},
                      PassCase{"TwoStaticTriggers", Kind::Static, true, Kind::Static, true, false},
                      PassCase{"KinematicSolidThroughStaticSolid", Kind::Kinematic, false, Kind::Static, false, false},
                      PassCase{"TwoKinematicSolids", Kind::Kinematic, false, Kind::Kinematic, false, false},
                      PassCase{"TwoStaticSolids", Kind::Static, false, Kind::Static, false, false}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(PhysicsTest, PairsAreReportedInInstanceIdOrderNotCreationPlaceOrAddress) {
  BoxCollider* zone = Box("Zone", Vector3(0), Vector3(4), true);
  Log(zone);
  // Created in this order, so their ids rise A, B, C; placed so Bullet meets them differently.
  for (const char* n : {"A", "B", "C"}) {
    // A stands at 1, B at -1 and C at 0, so along x the order is B, C, A while the ids rise A, B,
    // C. All three lie inside the zone and a full unit or more apart, so they touch only the zone.
    SphereCollider* s = Sphere(n, Vector3(n[0] == 'B' ? -1.f : n[0] == 'A' ? 1.f : 0.f, 0, 0), 0.25f);
    Body(s, true);
    Log(s);
  }
  Frames(1);
  // All enters of the step come before its first stay. Within each group the pairs go by id, and
  // Zone, with the lowest id, hears first.
  EXPECT_THAT(Events(), ElementsAre("1 Zone.TriggerEnter(A)", "1 A.TriggerEnter(Zone)", "1 Zone.TriggerEnter(B)",
                                    "1 B.TriggerEnter(Zone)", "1 Zone.TriggerEnter(C)", "1 C.TriggerEnter(Zone)",
                                    "1 Zone.TriggerStay(A)", "1 A.TriggerStay(Zone)", "1 Zone.TriggerStay(B)",
                                    "1 B.TriggerStay(Zone)", "1 Zone.TriggerStay(C)", "1 C.TriggerStay(Zone)"));
}

TEST_F(PhysicsTest, MessagesReachTheBodyObjectOfAChildCollider) {
  Log(Box("Wall", Vector3(0)));
  GameObject* arrow = Object("Arrow", Vector3(0, 0, -3));
  // Arrow has no collider of its own, so its log component is what Body uses to find the object.
  Body(arrow->AddComponent<ContactLog>(), true);
  GameObject* tip = Object("Tip", Vector3(0, 0, -2.5f), &arrow->transform());
  tip->AddComponent<SphereCollider>()->isTrigger = true;
  Log(tip->GetComponent<SphereCollider>());
  // Only the parent moves. Tip sits 0.5 ahead of it, at -2.5 against -3, and so lands at z 0,
  // inside the wall.
  arrow->transform().SetPosition(Vector3(0, 0, -0.5f));
  Frames(1);
  // The wall is told of the collider, Tip, and not of Arrow. On the other side the collider's
  // object hears first, then the object that holds the body.
  EXPECT_THAT(Events(), ElementsAre("1 Wall.TriggerEnter(Tip)", "1 Tip.TriggerEnter(Wall)", "1 Arrow.TriggerEnter(Wall)",
                                    "1 Wall.TriggerStay(Tip)", "1 Tip.TriggerStay(Wall)", "1 Arrow.TriggerStay(Wall)"));
}

// ---- leaving and dying -----------------------------------------------------------------------

struct LeaveCase {
  const char* label;
  // Plain function pointers, so the lambdas in the table cannot capture anything. The rejoin
  // function must undo all that leave did, or the second half of the test sees no contact.
  void (*leave)(Collider& mover);
  void (*rejoin)(Collider& mover);
};

class Leaving : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, SurvivorHearsExitAndBothHearEnterOnRejoining) {
  Log(Box("Zone", Vector3(0), Vector3(2), true));
  SphereCollider* mover = Sphere("Mover", Vector3(0));
  Body(mover, true);
  Log(mover);
  Frames(1);
  Events().clear();
  GetParam().leave(*mover);
  // Covers frames 2 and 3: the exit must come in the first of them and nothing in the second. The
  // mover gets no exit of its own because it has left, and the rejoin is then seen in frame 4.
  Frames(2);
  EXPECT_THAT(Events(), ElementsAre("2 Zone.TriggerExit(Mover)"));
  Events().clear();
  GetParam().rejoin(*mover);
  Frames(1);
  EXPECT_THAT(Events(), ElementsAre("4 Zone.TriggerEnter(Mover)", "4 Mover.TriggerEnter(Zone)",
                                    "4 Zone.TriggerStay(Mover)", "4 Mover.TriggerStay(Zone)"));
}

INSTANTIATE_TEST_SUITE_P(Ways, Leaving,
                         ::testing::Values(LeaveCase{"DisabledCollider", [](Collider& c) { c.SetEnabled(false); },
                                                     [](Collider& c) { c.SetEnabled(true); }},
                                           LeaveCase{"DeactivatedObject",
                                                     [](Collider& c) { c.gameObject().SetActive(false); },
                                                     [](Collider& c) { c.gameObject().SetActive(true); }},
                                           LeaveCase{"DisabledBody",
                                                     [](Collider& c) { c.GetComponent<Rigidbody>()->SetEnabled(false); c.gameObject().SetActive(false); },
                                                     [](Collider& c) { c.gameObject().SetActive(true); c.GetComponent<Rigidbody>()->SetEnabled(true); }}),
                         [](const auto& p) { return std::string(p.param.label); });

struct DestroyCase {
  const char* label;
  DestroyOnEnter::Target target;
  bool zoneFirst;  // the zone has the lower id, so it hears the enter first
  // Every message of the whole run, so a stay or exit from a later step also fails the row.
  std::vector<std::string> expected;
};

class DestroyedInCallback : public PhysicsTest, public ::testing::WithParamInterface<DestroyCase> {};

// A unit walks into a zone whose enter callback destroys an object. The message in flight still
// reaches the rest of that object's components; after it nothing reaches the doomed object or
// names it, later steps go on quietly, and nothing crashes.
TEST_P(DestroyedInCallback, DoomedObjectGetsAndCausesNoFurtherMessages) {
  const DestroyCase& c = GetParam();
  BoxCollider* zone = nullptr;
  SphereCollider* unit = nullptr;
  auto makeZone = [&] {
    zone = Box("Zone", Vector3(0), Vector3(2), true);
    Log(zone);
  };
  auto makeUnit = [&] {
    // Five units out, clear of the zone that ends at x 1, so frame 1 passes without contact and
    // the enter falls in frame 2.
    unit = Sphere("Unit", Vector3(5, 0, 0));
    Body(unit, true);
    Log(unit);
  };
  // Ids follow creation order, so swapping these calls is what changes who hears the enter first.
  if (c.zoneFirst) makeZone(), makeUnit();
  else makeUnit(), makeZone();
  zone->gameObject().AddComponent<DestroyOnEnter>()->target = c.target;
  // Taken while both objects live. A Ref compares equal to null once its object is destroyed,
  // which a raw pointer could not show.
  const Ref<GameObject> zoneObject(&zone->gameObject());
  const Ref<GameObject> unitObject(&unit->gameObject());
  Frames(1);
  unit->transform().SetPosition(Vector3(0));
  // One step for the enter and two more to show that nothing follows it.
  Frames(3);
  EXPECT_EQ(Events(), c.expected);
  // One object dies in each row: the zone for Self, the unit for the other two targets.
  const bool zoneDies = c.target == DestroyOnEnter::Target::Self;
  EXPECT_EQ(zoneObject == nullptr, zoneDies);
  EXPECT_EQ(unitObject == nullptr, !zoneDies);
}

// With the zone first, its callback dooms an object before the unit's own enter is sent, so one
// line remains, even when the zone dooms itself, since the unit's message would name it. With the
// unit first, that message is already out and both lines appear. Destroying at once or not makes
// no difference to the lists.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyedInCallback,
    ::testing::Values(
        DestroyCase{"ZoneDestroysUnit", DestroyOnEnter::Target::Other, true, {"2 Zone.TriggerEnter(Unit)"}},
        DestroyCase{"ZoneDestroysUnitAtOnce", DestroyOnEnter::Target::OtherImmediately, true,
                    {"2 Zone.TriggerEnter(Unit)"}},
        DestroyCase{"ZoneDestroysItself", DestroyOnEnter::Target::Self, true, {"2 Zone.TriggerEnter(Unit)"}},
        DestroyCase{"UnitFirstZoneDestroysUnit", DestroyOnEnter::Target::Other, false,
                    {"2 Unit.TriggerEnter(Zone)", "2 Zone.TriggerEnter(Unit)"}},
        DestroyCase{"UnitFirstZoneDestroysUnitAtOnce", DestroyOnEnter::Target::OtherImmediately, false,
                    {"2 Unit.TriggerEnter(Zone)", "2 Zone.TriggerEnter(Unit)"}},
        DestroyCase{"UnitFirstZoneDestroysItself", DestroyOnEnter::Target::Self, false,
                    {"2 Unit.TriggerEnter(Zone)", "2 Zone.TriggerEnter(Unit)"}}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(PhysicsTest, ObjectDestroyedBetweenStepsSendsNoExitAndLeavesTheScene) {
  Log(Box("Zone", Vector3(0), Vector3(2), true));
  SphereCollider* unit = Sphere("Unit", Vector3(0));
  Body(unit, true);
  Log(unit);
  Frames(2);
  Events().clear();
  // Destroyed outside a step, and the log stays empty for the zone too, unlike a collider that is
  // only disabled, whose partner hears an exit.
  w().Destroy(&unit->gameObject());
  Frames(3);
  EXPECT_THAT(Events(), IsEmpty());
  RaycastHit hit;
  // Zone is a trigger, so this hit also depends on the ray accepting triggers.
  EXPECT_TRUE(Physics::Raycast(Ray{Vector3(0, 5, 0), Vector3(0, -1, 0)}, hit));
  EXPECT_EQ(hit.gameObject()->name, "Zone");
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// Templates and scenes set these by name; a collider kind must carry its base's fields too.
TEST(PhysicsTypes, AreRegisteredWithTheFieldNamesTemplatesUse) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> types = {
      {"BoxCollider", {"center", "isTrigger", "size"}},
      {"SphereCollider", {"center", "isTrigger", "radius"}},
      {"CapsuleCollider", {"center", "isTrigger", "radius", "height", "direction"}},
      {"Rigidbody", {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "constraints"}},
  };
  const TypeInfo* collider = TypeRegistry::Instance().Find("Collider");
  ASSERT_NE(collider, nullptr);
  for (const auto& [name, fields] : types) {
    const TypeInfo* t = TypeRegistry::Instance().Find(name);
    // Stops the test before the null pointer would be used in the checks below.
    ASSERT_NE(t, nullptr) << name;
    EXPECT_TRUE(t->factory) << name;
    // Compares both ways: the three collider kinds must derive from Collider, and Rigidbody must
    // not.
    EXPECT_EQ(t->IsA(collider), std::string(name) != "Rigidbody") << name;
    for (const char* f : fields) EXPECT_NE(t->FindField(f), nullptr) << name << "." << f;
  }
}

}  // namespace
}  // namespace physics_test
