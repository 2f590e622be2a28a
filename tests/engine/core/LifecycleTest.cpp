// The order of component callbacks over creation, frames, activation and destruction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Checks when the world calls each component callback as objects are created, stepped, switched on
// and off, and destroyed. Probes write their callbacks to one shared journal, which a test empties
// before the part it wants to see and then compares with the expected order. Other components
// create or destroy objects from inside a callback, to show what a running frame does with such
// changes. The frame time decides whether a fixed step falls within a frame, so most order tests
// set it before stepping. Later tests compare activity flags and transform stamps with the state
// they stand for.
std::vector<std::string> journal;

// Writes each callback as its label and the callback's name, so a single list shows the order
// across several objects.
class Probe : public Component {
 public:
  std::string label = "p";
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
  void Update() override { journal.push_back(label + ".Update"); }
  void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// Creates another object from its Start or Update, once.
class Spawner : public Component {
 public:
  bool inStart = true;
  bool done = false;
  void Start() override {
    if (inStart) Spawn();
  }
  void Update() override {
    if (!inStart && !done) Spawn();
  }
  void Spawn() {
    // Set before the object is made, so later Updates create no more. Start needs no such check
    // because it runs once.
    done = true;
    GameObject* o = world().CreateObject("child");
    // AddComponent runs Awake and OnEnable before it returns, so those two are logged under the
    // default label "p" and only the later callbacks under "spawned".
    o->AddComponent<Probe>()->label = "spawned";
    journal.push_back("spawned created");
  }
};

class DestroysOther : public Component {
 public:
  Ref<GameObject> victim;
  void Update() override {
    // The victim is gone by the next frame, and the handle then reads as missing, so the call is
    // made only while there is something to destroy.
    if (victim) world().Destroy(victim.Get());
  }
};

struct LifecycleTest : testing_support::WorldTest {
  LifecycleTest() { journal.clear(); }
  Probe* Make(const std::string& label) {
    // Built the way templates are, so the label is set before the callbacks run.
    GameObject* o = w().CreateObjectDeferred(label, nullptr);
    Probe* p = o->AddComponent<Probe>();
    p->label = label;
    w().FinishCreation(*o);
    return p;
  }
  // Hands over the entries since the last call and empties the journal. Called for its effect
  // alone, it drops what the setup logged.
  std::vector<std::string> Take() {
    auto j = journal;
    journal.clear();
    return j;
  }
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartNextFrameThenUpdates) {
  w().frameTime = 0.001f;  // shorter than a fixed step: the first frame has no fixed update
  Probe* p = Make("a");
  EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
  w().Step();
  EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
  (void)p;
}

TEST_F(LifecycleTest, FrameOrderIsStartFixedUpdateUpdateLate) {
  Make("a");
  Take();
  w().frameTime = 0.02f;  // exactly one fixed step a frame
  w().Step();
  EXPECT_EQ(Take(), (V{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  // Start has had its one call, so the second frame differs from the first only by lacking it.
  w().Step();
  EXPECT_EQ(Take(), (V{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, StartsRunInCreationOrder) {
  Make("a");
  Make("b");
  Make("c");
  Take();
  w().frameTime = 0.001f;
  w().Step();
  // Each phase runs through all the objects before the next one begins; a does not finish its
  // frame before b starts.
  EXPECT_EQ(Take(), (V{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                       "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, CreatedInsideStartOrUpdateStartsNextFrame) {
  for (bool inStart : {true, false}) {
    SCOPED_TRACE(inStart ? "created in Start" : "created in Update");
    // A world for each case, so that a spawner left from the first case cannot write to the
    // journal of the second.
    World local(1);
    local.frameTime = 0.001f;  // no fixed step in these frames
    journal.clear();
    GameObject* o = local.CreateObject("spawner");
    // The flag is set after AddComponent has returned, which is still in time because Start and
    // Update wait for the step.
    o->AddComponent<Spawner>()->inStart = inStart;
    local.Step();
    // Awake and enable run inside the creating call; no Start or Update in the creating frame.
    EXPECT_EQ(Take(), (V{"p.Awake", "p.OnEnable", "spawned created"}));
    local.Step();
    EXPECT_EQ(Take(), (V{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
  }
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndIdempotent) {
  Probe* a = Make("a");
  Probe* b = Make("b");
  w().frameTime = 0.001f;
  w().Step();
  Take();
  // Added after both probes, so its Update comes last and a has already updated when the request
  // is made. Both probes started in the earlier step, which is why no Start appears below.
  auto* killer = b->gameObject().AddComponent<DestroysOther>();
  killer->victim = &a->gameObject();
  Take();
  Ref<Probe> aRef(a);
  w().Step();
  // a still updates in the frame it was destroyed (b runs after a), then is torn down.
  EXPECT_EQ(Take(), (V{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(aRef);
  w().Step();
  EXPECT_EQ(Take(), (V{"b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateOfEarlierComponentStillUpdatesVictimThisFrame) {
  // The killer is created before the victim, so its Update asks for the destruction before the
  // victim's own Update. The victim still gets its whole first frame, Start included, and is torn
  // down at the end of it.
  GameObject* host = w().CreateObject("host");
  auto* killer = host->AddComponent<DestroysOther>();
  Probe* victim = Make("v");
  killer->victim = &victim->gameObject();
  w().frameTime = 0.001f;
  Take();
  w().Step();
  EXPECT_EQ(Take(), (V{"v.Start", "v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeAndReactivationEnablesIt) {
  Probe* parent = Make("parent");
  Probe* child = Make("child");
  child->transform().SetParent(&parent->transform());
  w().frameTime = 0.001f;
  w().Step();
  Take();
  parent->gameObject().SetActive(false);
  // The parent comes before the child both when going off and when coming back. Reactivation logs
  // no second Awake.
  EXPECT_EQ(Take(), (V{"parent.OnDisable", "child.OnDisable"}));
  w().Step();
  EXPECT_TRUE(Take().empty());
  parent->gameObject().SetActive(true);
  EXPECT_EQ(Take(), (V{"parent.OnEnable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* o = w().CreateObjectDeferred("late", nullptr);
  o->SetActive(false);
  o->AddComponent<Probe>()->label = "late";
  w().FinishCreation(*o);
  // Finishing creation does not wake an inactive object. Whatever a component sets up in Awake is
  // therefore missing until the first activation.
  EXPECT_TRUE(Take().empty());
  o->SetActive(true);
  EXPECT_EQ(Take(), (V{"late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStartOrUpdateUntilEnabled) {
  Probe* p = Make("a");
  p->SetEnabled(false);
  w().frameTime = 0.001f;
  // Drops what creation and disabling logged, so that the next check shows the step alone.
  Take();
  w().Step();
  EXPECT_EQ(Take(), (V{}));
  p->SetEnabled(true);
  // OnEnable comes within the call, while the overdue Start still waits for the next frame.
  EXPECT_EQ(Take(), (V{"a.OnEnable"}));
  w().Step();
  EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroySingleComponentAtRunTime) {
  Probe* p = Make("a");
  GameObject& o = p->gameObject();
  w().Destroy(p);
  // A second request for the same component must not tear it down twice: the log below holds one
  // OnDisable and one OnDestroy. Start still comes after the requests, since the component stays
  // whole until the frame ends.
  w().Destroy(p);
  w().frameTime = 0.001f;
  Take();
  w().Step();
  EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(o.components().size(), 1u);  // the transform stays
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
  Probe* p = Make("a");
  Ref<GameObject> ref(&p->gameObject());
  // The delay runs on scaled time. At a scale of 0, two seconds of frames use up none of it; after
  // that 0.45 falls short of 0.5, and a further 0.1 passes it.
  w().Destroy(&p->gameObject(), 0.5f);
  w().clock().timeScale = 0;
  w().RunFor(2);
  EXPECT_TRUE(ref);
  w().clock().timeScale = 1;
  w().RunFor(0.45f);
  EXPECT_TRUE(ref);
  w().RunFor(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentLookups) {
  GameObject* root = w().CreateObject("root");
  GameObject* a = w().CreateObject("a", &root->transform());
  GameObject* b = w().CreateObject("b", &a->transform());
  Probe* onB = b->AddComponent<Probe>();
  a->SetActive(false);
  // The search leaves out inactive objects unless the argument asks for them; b counts as inactive
  // because its parent a is off.
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), onB);
  // The search begins with the object itself, so it gives b's own transform and not that of its
  // parent.
  EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->transform());
  // Following a path from a transform works through inactive objects, unlike the world's search by
  // name below.
  EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
  EXPECT_EQ(root->transform().Find("a/x"), nullptr);
  EXPECT_EQ(w().Find("b"), nullptr);  // inactive objects are not found by name
  a->SetActive(true);
  EXPECT_EQ(w().Find("b"), b);
  b->tag = "Enemy";
  EXPECT_EQ(w().FindWithTag("Enemy"), b);
  // Asking for "Untagged" gives nothing, although root and a were never given a tag, so it cannot
  // serve to find objects without one.
  EXPECT_EQ(w().FindWithTag("Untagged"), nullptr);
  EXPECT_EQ(w().FindObjectsOfType<Probe>().size(), 1u);
}

// Two worlds in one process (a host and a client): each is the current one while it steps, so the
// engine's statics (time, random, input) reach the world that is running.
class SeesCurrent : public Component {
 public:
  World* seen = nullptr;
  // A negative start value shows whether Update ever ran, since the times expected here are
  // positive.
  float time = -1;
  void Update() override {
    seen = World::TryCurrent();
    time = Time::time();
  }
};

TEST(CurrentWorldTest, EachWorldIsCurrentWhileItStepsAndTheLastLiveOneOtherwise) {
  auto a = std::make_unique<World>(1);
  auto b = std::make_unique<World>(2);
  auto* inA = a->CreateObject()->AddComponent<SeesCurrent>();
  auto* inB = b->CreateObject()->AddComponent<SeesCurrent>();
  a->Step(0.1f);
  a->Step(0.1f);
  b->Step(0.05f);
  b->Step(0.05f);
  EXPECT_EQ(inA->seen, a.get());
  EXPECT_EQ(inB->seen, b.get());
  // Two steps of 0.1 make 0.2 and two of 0.05 make 0.1: each world's time moves only with its own
  // steps.
  EXPECT_FLOAT_EQ(inA->time, 0.2f);
  EXPECT_FLOAT_EQ(inB->time, 0.1f);
  EXPECT_EQ(World::TryCurrent(), b.get());
  {
    // The scope makes the older world current until the block ends, and then b is current again.
    World::CurrentScope scope(*a);
    EXPECT_EQ(World::TryCurrent(), a.get());
  }
  EXPECT_EQ(World::TryCurrent(), b.get());
  // The newer one goes first: the older, still alive, becomes current; never a dead one.
  b.reset();
  EXPECT_EQ(World::TryCurrent(), a.get());
}


// activeInHierarchy is kept rather than walked: after any change of flags or parents it must equal
// the walk up the parents, for every object, and the update loop must follow it.
class Ticks final : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

TEST_F(LifecycleTest, ActiveInHierarchyFollowsFlagsAndParents) {
  struct Tree {
    GameObject *root, *a, *b, *off;  // root > a > b; off is an inactive root
  };
  struct Case {
    const char* label;
    // A plain function pointer, so a change can capture nothing and works only on the world and
    // tree it is handed.
    void (*change)(World&, Tree&);
    bool a, b;  // expected activeInHierarchy afterwards
  };
  const Case cases[] = {
      {"untouched", [](World&, Tree&) {}, true, true},
      {"parent deactivated", [](World&, Tree& t) { t.a->SetActive(false); }, false, false},
      {"parent reactivated", [](World&, Tree& t) { t.a->SetActive(false); t.a->SetActive(true); }, true, true},
      {"root deactivated", [](World&, Tree& t) { t.root->SetActive(false); }, false, false},
      {"child flag set under an inactive root",
       [](World&, Tree& t) {
         // b's own flag ends up on, but the inactive root above it must still keep it inactive.
         t.b->SetActive(false);
         t.root->SetActive(false);
         t.b->SetActive(true);
       },
       false, false},
      {"root back after the child changed below it",
       [](World&, Tree& t) {
         // b's flag changes twice while the root is off, so the returning root has to go by the
         // flag as it is now.
         t.b->SetActive(false);
         t.root->SetActive(false);
         t.b->SetActive(true);
         t.root->SetActive(true);
       },
       true, true},
      {"child moved under an inactive parent", [](World&, Tree& t) { t.b->transform().SetParent(&t.off->transform()); },
       true, false},
      {"parent moved under an inactive parent", [](World&, Tree& t) { t.a->transform().SetParent(&t.off->transform()); },
       false, false},
      {"moved out again",
       [](World&, Tree& t) {
         t.a->transform().SetParent(&t.off->transform());
         t.a->transform().SetParent(nullptr);
       },
       true, true},
      {"inactive parent activated", [](World&, Tree& t) {
         t.a->transform().SetParent(&t.off->transform());
         t.off->SetActive(true);
       },
       true, true},
      {"self-inactive child moved under an active parent",
       [](World&, Tree& t) {
         // b is switched off by its own flag while already inactive through its parent. Moving it
         // under the active root must not wake it.
         t.b->transform().SetParent(&t.off->transform());
         t.b->SetActive(false);
         t.b->transform().SetParent(&t.root->transform());
       },
       true, false},
      {"parent destroyed, child kept by moving it out first",
       [](World& w, Tree& t) {
         // b has to leave a first, because destroying a takes the children below it too.
         t.b->transform().SetParent(&t.off->transform());
         w.DestroyImmediate(t.a);
         // The object is gone, and the null makes the check after the change skip it; the expected
         // value for a is then not used.
         t.a = nullptr;
         t.b->transform().SetParent(&t.root->transform());
       },
       false, true},
  };
  for (const auto& c : cases) {
    // Each case starts from a new world, so no object or flag from the case before can affect it.
    world = std::make_unique<World>(1);
    Tree t;
    t.root = w().CreateObject("root");
    t.a = w().CreateObject("a", &t.root->transform());
    t.b = w().CreateObject("b", &t.a->transform());
    t.off = w().CreateObject("off");
    t.off->SetActive(false);
    auto* ticks = t.b->AddComponent<Ticks>();
    c.change(w(), t);
    if (t.a) {
      EXPECT_EQ(t.a->activeInHierarchy(), c.a) << c.label;
    }
    EXPECT_EQ(t.b->activeInHierarchy(), c.b) << c.label;
    // The table covers only a and b, so here every object, root and off included, is compared with
    // a fresh walk over the flags from itself up to its root.
    w().ForEachObject([&](const GameObject& o) {
      bool walked = true;
      for (const Transform* p = &o.transform(); p; p = p->parent()) walked = walked && p->gameObject().activeSelf();
      EXPECT_EQ(o.activeInHierarchy(), walked) << c.label << ": " << o.name;
    });
    w().Step();
    // An active b gets exactly one Update from the single step, so a stale flag would also show in
    // this count.
    EXPECT_EQ(ticks->updates, c.b ? 1 : 0) << c.label;
    EXPECT_EQ(ticks->isActiveAndEnabled(), c.b) << c.label;
  }
}

// A pose worked out at a clock reading holds while nothing on the way to the root changes; any
// change at or above the transform ends it, one beside or below it does not.
TEST_F(LifecycleTest, UnchangedSinceSeesChangesAtAndAboveTheTransformOnly) {
  struct Tree {
    Transform *root, *a, *b, *other;  // root > a > b, a > other
  };
  struct Case {
    const char* label;
    void (*change)(Tree&);
    bool unchanged;  // b's pose still holds afterwards
  };
  // Writing back the same value is no change, but -0 differs from 0 here although == calls them
  // equal. Moving b under another parent counts as a change even though its world pose stays the
  // same.
  const Case cases[] = {
      {"nothing", [](Tree&) {}, true},
      {"a sibling moved", [](Tree& t) { t.other->SetLocalPosition(Vector3(1)); }, true},
      {"its own position", [](Tree& t) { t.b->SetPosition(Vector3(0, 2, 0)); }, false},
      {"its own rotation", [](Tree& t) { t.b->SetLocalEulerAngles(Vector3(0, 90, 0)); }, false},
      {"its own scale", [](Tree& t) { t.b->SetLocalScale(Vector3(2)); }, false},
      {"the parent moved", [](Tree& t) { t.a->Translate(Vector3(1, 0, 0)); }, false},
      {"the root turned", [](Tree& t) { t.root->Rotate(Vector3(0, 10, 0)); }, false},
      {"re-parented, pose kept", [](Tree& t) { t.b->SetParent(t.other); }, false},
      {"set to the pose it has", [](Tree& t) { t.b->SetLocalPosition(t.b->localPosition()); }, true},
      {"turned to the rotation it has", [](Tree& t) { t.b->SetRotation(t.b->rotation()); }, true},
      {"set to -0 from 0", [](Tree& t) { t.b->SetLocalPosition(Vector3(-0.f, 0, 0)); }, false},
  };
  for (const auto& c : cases) {
    world = std::make_unique<World>(1);
    Tree t;
    t.root = &w().CreateObject("root")->transform();
    t.a = &w().CreateObject("a", t.root)->transform();
    t.b = &w().CreateObject("b", t.a)->transform();
    t.other = &w().CreateObject("other", t.a)->transform();
    t.a->SetLocalPosition(Vector3(0, 0, 3));
    // Read after the tree is built and a is placed; an earlier reading would count that setup as a
    // change.
    const uint64_t stamp = w().transformClock();
    EXPECT_TRUE(t.b->UnchangedSince(stamp)) << c.label;
    c.change(t);
    EXPECT_EQ(t.b->UnchangedSince(stamp), c.unchanged) << c.label;
    // A reading taken after the change accepts the pose again, so whoever works out the pose anew
    // must keep the new reading with it.
    EXPECT_TRUE(t.b->UnchangedSince(w().transformClock())) << c.label;
  }
}

TEST_F(LifecycleTest, ObjectsBuiltUnderAnInactiveParentStartInactive) {
  GameObject* off = w().CreateObject("off");
  off->SetActive(false);
  // The new object's own flag is on, yet it is inactive from the start because of its parent.
  GameObject* child = w().CreateObject("child", &off->transform());
  EXPECT_FALSE(child->activeInHierarchy());
  // A tree built deferred with an inactive root: nothing wakes until the root is switched on.
  GameObject* root = w().CreateObjectDeferred("root", nullptr);
  root->SetActive(false);
  GameObject* leaf = w().CreateObjectDeferred("leaf", &root->transform());
  leaf->AddComponent<Probe>()->label = "leaf";
  // One call for the root also finishes the leaf, which has no call of its own and still wakes
  // once the root is switched on.
  w().FinishCreation(*root);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(Take().empty());
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_EQ(Take(), (V{"leaf.Awake", "leaf.OnEnable"}));
}

}  // namespace
