// Handles across destroy and slot reuse; events with removal and destruction during a raise.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Exercises handles to objects and components, events whose owners may vanish, random number
// streams, and rotations and transform hierarchies. Event listeners write their labels to one
// shared list, which the fixture empties before each test, and the tests compare it with the
// expected order of calls. Destroy takes effect at the end of a frame, so a test steps the world
// before it expects the handle to read as missing. The random and rotation tests need no world.
struct HandlesTest : testing_support::WorldTest {};

TEST_F(HandlesTest, HandleReadsMissingAfterDestroyAndNeverMatchesARecycledSlot) {
  GameObject* a = w().CreateObject("a");
  Ref<GameObject> ra(a);
  Ref<Transform> rt(&a->transform());
  EXPECT_TRUE(ra);
  EXPECT_FALSE(ra == nullptr);
  w().Destroy(a);
  EXPECT_TRUE(ra) << "destroy waits for the end of the frame";
  w().Step();
  EXPECT_FALSE(ra);
  EXPECT_TRUE(ra == nullptr);
  EXPECT_FALSE(rt);
  // New objects reuse the freed slots; the old handles must not see them.
  for (int i = 0; i < 8; ++i) w().CreateObject("b");
  EXPECT_EQ(ra.Get(), nullptr);
  EXPECT_EQ(rt.Get(), nullptr);
}

TEST_F(HandlesTest, HandlesWorkInListsAndAcrossWorlds) {
  std::vector<Ref<GameObject>> list;
  {
    // This second world ends with the block and takes its object with it, while the list holding
    // the handle lives on.
    World other(7);
    list.emplace_back(other.CreateObject("x"));
    EXPECT_TRUE(list[0]);
  }
  EXPECT_FALSE(list[0]) << "a handle outlives its world safely";
  GameObject* y = w().CreateObject("y");
  list.emplace_back(y);
  // A newly made handle to the same object equals the one in the list, so it can be used to remove
  // it. The second call finds no match and leaves the dead handle in place, hence the size of 1.
  EXPECT_TRUE(RemoveFirst(list, Ref<GameObject>(y)));
  EXPECT_FALSE(RemoveFirst(list, Ref<GameObject>(y)));
  EXPECT_EQ(list.size(), 1u);
}

std::vector<std::string> heard;

// A listener that can, as its flags say, change the event or destroy another listener from within
// its own call. The label is recorded first, so the call is logged whatever follows.
class Listener : public Component {
 public:
  std::string label;
  Event* event = nullptr;
  Ref<Listener> other;
  bool removeSelf = false, removeOther = false, destroyOther = false;
  void OnEvent() {
    heard.push_back(label);
    if (removeSelf) event->Remove(this, &Listener::OnEvent);
    if (removeOther && other) event->Remove(other.Get(), &Listener::OnEvent);
    if (destroyOther && other) world().Destroy(&other->gameObject());
  }
  void OnOther() { heard.push_back(label + ".other"); }
};

struct EventTest : testing_support::WorldTest {
  EventTest() { heard.clear(); }
  // Each listener gets its own object, so one can be destroyed without the others. The order of
  // the Make calls is the order of adding.
  Listener* Make(const std::string& label) {
    Listener* l = w().CreateObject(label)->AddComponent<Listener>();
    l->label = label;
    l->event = &event;
    event.Add(l, &Listener::OnEvent);
    return l;
  }
  // Belongs to the fixture, so the raw pointer kept by each listener stays good for the whole test
  // body.
  Event event;
};

TEST_F(EventTest, RaiseWalksASnapshotInOrderOfAdding) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Make("c");
  a->removeSelf = true;
  a->removeOther = true;
  a->other = b;
  // The first handler removes both a and b, yet b is still called because the raise works from the
  // list as it stood at the start. Only c is left for the next raise.
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"})) << "removal takes effect from the next raise";
  heard.clear();
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"c"}));
}

TEST_F(EventTest, RemoveComparesOwnerAndMethod) {
  Listener* a = Make("a");
  event.Add(a, &Listener::OnOther);
  event.Remove(a, &Listener::OnEvent);
  event.Remove(a, &Listener::OnEvent);  // not there: nothing happens
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"a.other"}));
}

TEST_F(EventTest, DeadOwnersAreSkippedAndDropped) {
  Listener* a = Make("a");
  Make("b");
  w().Destroy(&a->gameObject());
  w().Step();
  // The dead owner is already left out of the count before another raise comes along.
  EXPECT_EQ(event.Count(), 1);
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST_F(EventTest, OwnerlessHandlersByKey) {
  int n = 0;
  int key = 0;
  // The address of key only identifies the handler for its later removal; the test never uses the
  // number stored there.
  event.Add(&key, [&] { ++n; });
  event.Raise();
  event.Remove(&key);
  event.Raise();
  EXPECT_EQ(n, 1);
}

TEST(RandomTest, SeededStreamRepeatsAndStaysInRange) {
  SeededRandom a(42), b(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.Range(2, 4);
    EXPECT_EQ(x, b.Range(2, 4));
    EXPECT_GE(x, 2);
    EXPECT_LE(x, 4);
    sawLow |= x == 2;
    sawHigh |= x == 4;
    const float v = a.Value();
    EXPECT_EQ(v, b.Value());
    EXPECT_GE(v, 0.f);
    EXPECT_LE(v, 1.f);
    const int idx = a.Index(7);
    // The result is dropped, but the draw keeps b level with a. Without it the next round would
    // compare different places in the two streams.
    b.Index(7);
    EXPECT_GE(idx, 0);
    EXPECT_LT(idx, 7);
  }
  EXPECT_TRUE(sawLow && sawHigh) << "both ends of a whole-number range are drawn";
  EXPECT_EQ(a.Range(5, 5), 5);
  // An empty choice gives 0 and no error, so a caller must check for an empty list before using
  // the result as an index.
  EXPECT_EQ(a.Index(0), 0);
}

TEST(RandomTest, ScriptedStreamAnswersFromItsScript) {
  ScriptedRandom r;
  // Int scripts the answer itself, Real a fraction of the range asked for. 0.75 of 0 to 2 gives
  // 1.5, and 0.999 over the three whole numbers 2, 3 and 4 gives 4.
  r.Int(3).Real(0.75f).Real(0.999f).Real(0.f);
  EXPECT_EQ(r.Range(2, 4), 3);
  EXPECT_FLOAT_EQ(r.Range(0.f, 2.f), 1.5f);
  EXPECT_EQ(r.Range(2, 4), 4);
  EXPECT_EQ(r.Index(5), 0);
  EXPECT_EQ(r.unscriptedDraws(), 0);
  // The script is used up, so the draw gives 0 and is counted as unscripted.
  EXPECT_EQ(r.Value(), 0.f);
  EXPECT_EQ(r.unscriptedDraws(), 1);
}

TEST(RandomTest, ScriptedStreamRejectsValuesOutsideTheRangeAskedFor) {
  struct Case {
    const char* what;
    std::function<void(ScriptedRandom&)> script;
    std::function<void(ScriptedRandom&)> draw;
    std::string message;  // empty: the draw is accepted
  };
  // The ends may come in either order, so Range(4, 2) accepts 4. A fraction is held to 0 to 1
  // whatever range is asked for, and Index(5) is checked as Range(0, 4), which is why 5 is
  // refused.
  const Case cases[] = {
      {"low end", [](ScriptedRandom& r) { r.Int(2); }, [](ScriptedRandom& r) { r.Range(2, 4); }, ""},
      {"high end", [](ScriptedRandom& r) { r.Int(4); }, [](ScriptedRandom& r) { r.Range(4, 2); }, ""},
      {"below", [](ScriptedRandom& r) { r.Int(1); }, [](ScriptedRandom& r) { r.Range(2, 4); },
       "Range(2, 4) drew the scripted value 1, which lies outside the range [2, 4]"},
      {"above", [](ScriptedRandom& r) { r.Int(5); }, [](ScriptedRandom& r) { r.Range(2, 4); },
       "Range(2, 4) drew the scripted value 5"},
      {"exclusive end", [](ScriptedRandom& r) { r.Int(5); }, [](ScriptedRandom& r) { r.Index(5); },
       "Range(0, 4) drew the scripted value 5"},
      {"fraction above 1", [](ScriptedRandom& r) { r.Real(1.5f); }, [](ScriptedRandom& r) { r.Range(2, 4); },
       "Range(2, 4) drew the scripted value 1.5, which lies outside the range [0, 1] (the fraction"},
      {"real range, whole value", [](ScriptedRandom& r) { r.Int(7); },
       [](ScriptedRandom& r) { r.Range(0.5f, 7.f); }, ""},
      {"real range, whole value outside", [](ScriptedRandom& r) { r.Int(8); },
       [](ScriptedRandom& r) { r.Range(0.5f, 7.f); },
       "Range(0.5f, 7f) drew the scripted value 8, which lies outside the range [0.5, 7]"},
      {"real range, fraction below 0", [](ScriptedRandom& r) { r.Real(-0.25f); },
       [](ScriptedRandom& r) { r.Range(1.f, 3.f); }, "Range(1f, 3f) drew the scripted value -0.25"},
      {"value above 1", [](ScriptedRandom& r) { r.Real(1.01f); }, [](ScriptedRandom& r) { r.Value(); },
       "Value() drew the scripted value 1.01"},
      {"value, whole 2", [](ScriptedRandom& r) { r.Int(2); }, [](ScriptedRandom& r) { r.Value(); },
       "Value() drew the scripted value 2"},
  };
  for (const Case& c : cases) {
    ScriptedRandom r;
    c.script(r);
    std::string thrown;
    try {
      c.draw(r);
    } catch (const std::out_of_range& e) {
      thrown = e.what();
    }
    // The empty message needs its own branch: searching for an empty string succeeds in any text,
    // so an unwanted exception would pass.
    if (c.message.empty()) {
      EXPECT_EQ(thrown, "") << c.what;
    } else {
      EXPECT_NE(thrown.find(c.message), std::string::npos) << c.what << ": " << thrown;
    }
  }
}

TEST(MathTest, EulerRoundTripAndDirections) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 10}, {350, 200, 5}};
  for (const Vector3& e : cases) {
    const Quaternion q = math::Euler(e);
    // Different angles can describe the same rotation, so the two rotations are compared by the
    // angle between them and not number by number.
    const Quaternion back = math::Euler(math::ToEuler(q));
    EXPECT_LT(math::Angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
  }
  const Vector3 f = math::Euler(0, 90, 0) * math::Forward;
  EXPECT_NEAR(f.x, 1, 1e-5);  // yaw 90 turns forward to +X (right)
  const Quaternion look = math::LookRotation({1, 0, 0});
  EXPECT_NEAR(math::ToEuler(look).y, 90, 1e-3);
}

TEST_F(HandlesTest, TransformHierarchyKeepsWorldPose) {
  GameObject* parent = w().CreateObject("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  GameObject* child = w().CreateObject("c");
  child->transform().SetPosition({10, 0, 5});
  child->transform().SetParent(&parent->transform());
  EXPECT_NEAR(child->transform().position().z, 5, 1e-4);
  // SetParent keeps the child's world place, 5 along +Z from the parent. The parent's right now
  // points to -Z, so the same offset reads as -5 on its local x axis.
  EXPECT_NEAR(child->transform().localPosition().x, -5, 1e-4);
  parent->transform().Translate({0, 0, 1}, Space::Self);  // forward is +X now
  EXPECT_NEAR(parent->transform().position().x, 11, 1e-4);
  EXPECT_NEAR(child->transform().position().x, 11, 1e-4);
  // The child stands at (11, 0, 5), so the target lies straight along +Z and forward must be (0,
  // 0, 1).
  child->transform().LookAt(Vector3(11, 0, 100));
  EXPECT_NEAR(child->transform().forward().z, 1, 1e-4);
}

}  // namespace
