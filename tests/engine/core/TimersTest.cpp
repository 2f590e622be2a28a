// Timed calls by name and routines: names resolved when scheduled, ordering, catch-up,
// cancellation, pause and owner death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Tests schedule calls by name on Ticker components, step the world and compare this shared list
// with the calls that should have fired, in order. Waiter does the same for routines, but writes
// frame numbers into a vector owned by the test. Frames last 0.1 s unless a test passes Step
// another length, and the due times below are chosen around that.
std::vector<std::string> calls;

class Ticker : public Component {
 public:
  std::string label = "t";
  Ref<Ticker> cancelTarget;
  void Ping() { calls.push_back(label + ".Ping"); }
  void Pong() { calls.push_back(label + ".Pong"); }
  // Takes an argument, so Invoke must refuse it although it is registered by name.
  void Count(int n) { calls.push_back(label + ".Count" + std::to_string(n)); }
  void CancelOther() {
    calls.push_back(label + ".CancelOther");
    if (cancelTarget) cancelTarget->CancelInvoke("Ping");
  }
  void StopSelf() {
    calls.push_back(label + ".StopSelf");
    CancelInvoke("StopSelf");
  }
  static void Reflect(Reflector<Ticker>& r) {
    r.Method("Ping", &Ticker::Ping)
        .Method("Pong", &Ticker::Pong)
        .Method("Count", &Ticker::Count)
        .Method("CancelOther", &Ticker::CancelOther)
        .Method("StopSelf", &Ticker::StopSelf);
  }
};

// The type name is part of the error text that the scheduling test looks for.
void RegisterTimerTestTypes() { TypeRegistry::Instance().Register<Ticker>("TestTicker"); }
testing_support::TypesRegistration reg{RegisterTimerTestTypes};

class Waiter : public Component {
 public:
  // Must be set before Run starts, because Run writes through it unchecked.
  std::vector<std::string>* out = nullptr;
  Routine Run(double first, double second) {
    out->push_back("begin@" + std::to_string(world().clock().frameCount));
    co_await Wait(first);
    out->push_back("first@" + std::to_string(world().clock().frameCount));
    co_await Wait(second);
    out->push_back("second@" + std::to_string(world().clock().frameCount));
  }
};

struct TimersTest : testing_support::WorldTest {
  TimersTest() {
    calls.clear();
    w().frameTime = 0.1f;
  }
  Ticker* MakeTicker(const std::string& label) {
    Ticker* t = w().CreateObject(label)->AddComponent<Ticker>();
    // The label marks entries in the list; the object's own name, set to the same text, is what
    // the error log shows.
    t->label = label;
    return t;
  }
};

TEST_F(TimersTest, SeveralCallsOfOneNameEachFireInDueOrder) {
  Ticker* t = MakeTicker("a");
  t->Invoke("Ping", 0.25f);
  t->Invoke("Pong", 0.15f);
  // Due at the same 0.15 s as Pong, so the tie goes to the call scheduled first. Both fire in the
  // frame ending at 0.2 s, and the 0.25 s Ping waits for the one ending at 0.3 s.
  t->Invoke("Ping", 0.15f);
  EXPECT_TRUE(t->IsInvoking("Ping"));
  w().RunFor(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Pong", "a.Ping"}));
  w().RunFor(0.1f);
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_FALSE(t->IsInvoking());
}

TEST_F(TimersTest, RepeatingCallCatchesUpOnALongFrame) {
  Ticker* t = MakeTicker("a");
  t->InvokeRepeating("Ping", 0.f, 0.05f);
  w().Step(0.3f);  // due at 0, 0.05, ..., 0.3: seven times
  EXPECT_EQ(calls.size(), 7u);
  t->CancelInvoke("Ping");
  w().Step(0.3f);
  EXPECT_EQ(calls.size(), 7u);
}

TEST_F(TimersTest, CallCancelledEarlierInTheSameStepDoesNotFire) {
  Ticker* a = MakeTicker("a");
  Ticker* b = MakeTicker("b");
  a->cancelTarget = b;
  a->Invoke("CancelOther", 0.05f);
  b->Invoke("Ping", 0.06f);
  // Both calls fall due within this one step. The cancel at 0.05 s must still stop the Ping due at
  // 0.06 s, so due calls cannot be collected up front and then fired regardless.
  w().Step(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.CancelOther"}));
}

TEST_F(TimersTest, RepeatingCallCancelledFromItselfStops) {
  Ticker* a = MakeTicker("a");
  // Many repeats fit into the 0.1 s step, so catch-up has to notice that the first call cancelled
  // its own timer.
  a->InvokeRepeating("StopSelf", 0.f, 0.01f);
  w().Step(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.StopSelf"}));
}

TEST_F(TimersTest, TimeScaleZeroHoldsAndDisabledComponentStillFires) {
  Ticker* a = MakeTicker("a");
  a->Invoke("Ping", 0.1f);
  w().clock().timeScale = 0;
  // RunFor counts unscaled time, so it ends even at scale zero, with the 0.1 s delay not yet begun
  // to run down.
  w().RunFor(1);
  EXPECT_TRUE(calls.empty());
  a->SetEnabled(false);
  a->gameObject().SetActive(false);
  w().clock().timeScale = 1;
  w().RunFor(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Ping"}));
}

TEST_F(TimersTest, OwnerDestroyedDropsItsCalls) {
  Ticker* a = MakeTicker("a");
  a->Invoke("Ping", 0.2f);
  w().Destroy(&a->gameObject());
  w().RunFor(0.5f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TimersTest, NameThatCannotBeCalledIsAnErrorWhenScheduled) {
  const std::pair<const char*, const char*> cases[] = {
      {"NoSuchMethod", "has no method 'NoSuchMethod' callable by name"},
      {"Count", "method 'Count' takes an argument"},
  };
  for (const auto& [method, says] : cases) {
    // Cleared for each case so that the count of 2 below is one line from Invoke and one from
    // InvokeRepeating.
    log.Clear();
    Ticker* a = MakeTicker("a");
    EXPECT_FALSE(a->Invoke(method, 0.1f)) << method;
    EXPECT_FALSE(a->InvokeRepeating(method, 0.1f, 0.1f)) << method;
    // Both refusals are reported at once, before anything would have fired.
    ASSERT_EQ(log.Count(says), 2) << method;
    EXPECT_TRUE(log.Contains("Invoke: 'a' (TestTicker)")) << log.lines()[0];
    EXPECT_FALSE(a->IsInvoking());
    w().RunFor(0.5f);
    EXPECT_TRUE(calls.empty());
  }
  EXPECT_TRUE(MakeTicker("b")->Invoke("Ping", 0.1f));
}

TEST_F(TimersTest, RoutineWaitZeroIsOneFrameAndWaitsFollowScaledTime) {
  std::vector<std::string> out;
  Waiter* wt = w().CreateObject("w")->AddComponent<Waiter>();
  wt->out = &out;
  w().Step();  // frame 1
  wt->StartRoutine(wt->Run(0, 0.25));
  // StartRoutine runs the body up to its first wait at once, without waiting for a frame.
  EXPECT_EQ(out, (std::vector<std::string>{"begin@1"}));
  w().Step();  // frame 2: the zero wait is over
  EXPECT_EQ(out.back(), "first@2");
  w().clock().timeScale = 0.5f;  // 0.05 s a frame: 0.25 s takes five frames
  // Four unscaled 0.1 s frames give 0.2 s of scaled time and reach frame 6, still short of 0.25 s;
  // the next step completes it in frame 7.
  w().RunFor(0.4f);
  EXPECT_EQ(out.back(), "first@2");
  w().Step();
  EXPECT_EQ(out.back(), "second@7");
}

TEST_F(TimersTest, RoutineStopsOnDeactivateAndKeepsRunningWhileOnlyDisabled) {
  std::vector<std::string> out;
  Waiter* wt = w().CreateObject("w")->AddComponent<Waiter>();
  wt->out = &out;
  wt->StartRoutine(wt->Run(0.1, 0.1));
  wt->SetEnabled(false);
  w().RunFor(0.1f);
  EXPECT_EQ(out.size(), 2u);
  // Deactivating ends the routine for good: activating the object again does not resume the second
  // wait.
  wt->gameObject().SetActive(false);
  wt->gameObject().SetActive(true);
  w().RunFor(0.5f);
  EXPECT_EQ(out.size(), 2u);
}

TEST_F(TimersTest, RoutineDiesWithItsObject) {
  std::vector<std::string> out;
  Waiter* wt = w().CreateObject("w")->AddComponent<Waiter>();
  wt->out = &out;
  wt->StartRoutine(wt->Run(0.3, 0.1));
  w().Destroy(&wt->gameObject());
  w().RunFor(0.5f);
  // The one entry is "begin", written by StartRoutine before the object was destroyed.
  EXPECT_EQ(out.size(), 1u);
}

}  // namespace
