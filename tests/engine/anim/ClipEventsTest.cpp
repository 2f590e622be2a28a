// Clip events: once per pass of the event time, in scaled time, from both kinds of player, and
// safe against receivers that destroy or disable the player.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

using namespace engine;
using anim_test::PlayerKind;
using anim_test::Receiver;

namespace {

// Checks how often, in what order and to whom clip events are delivered. A table of cases steps a
// world for a given number of frames and counts the hits, once with each kind of player. Separate
// tests cover arguments and several receivers, a disabled player, and receivers that end their own
// player during a frame; those last ones read the static journal, since the receiver may be gone
// by then.
struct PassCase {
  const char* name;
  const char* wrap;
  float length;     // seconds
  float eventTime;  // seconds
  float timeScale;
  float speed;
  float frameTime;  // unscaled seconds a frame
  int frames;
  int expected;
};

// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

constexpr float kFrame = 1.f / 60.f;

// The expected count follows from clip time, which is frames × frameTime × timeScale × speed.
// Looping for 180 frames gives 3 s, passing 0.5, 1.5 and 2.5. A ping-pong clip of 1 s meets its
// 0.25 s event at 0.25 and again at 1.75, so 90 frames give one hit and 120 give two. With length
// 0.1 and an event at 0.02, a single 0.3 s frame passes 0.02, 0.18 and 0.22. The runs of 230
// frames stop at 3.83 s, clear of the next turn or loop at 4 s, where rounding could decide.
const PassCase kPassCases[] = {
    {"loop_three_passes", "loop", 1, 0.5f, 1, 1, kFrame, 180, 3},
    {"time_scale_zero_holds", "loop", 1, 0.5f, 0, 1, kFrame, 180, 0},
    {"time_scale_one_and_a_half", "loop", 1, 0.5f, 1.5f, 1, kFrame, 120, 3},
    {"speed_two", "loop", 1, 0.5f, 1, 2, kFrame, 90, 3},
    {"once_fires_once", "once", 1, 0.5f, 1, 1, kFrame, 180, 1},
    {"start_event_each_loop", "loop", 1, 0, 1, 1, kFrame, 150, 3},
    {"start_event_waits_while_paused", "loop", 1, 0, 0, 1, kFrame, 60, 0},
    {"end_event_of_once_clip", "once", 1, 1, 1, 1, kFrame, 90, 1},
    {"end_event_of_loop", "loop", 1, 1, 1, 1, kFrame, 230, 3},
    {"ping_pong_not_back_yet", "pingPong", 1, 0.25f, 1, 1, kFrame, 90, 1},
    {"ping_pong_fires_on_way_back", "pingPong", 1, 0.25f, 1, 1, kFrame, 120, 2},
    {"ping_pong_turn_fires_once", "pingPong", 1, 1, 1, 1, kFrame, 230, 2},
    {"ping_pong_start_fires_once", "pingPong", 1, 0, 1, 1, kFrame, 230, 2},
    {"jump_over_event", "once", 1, 0.5f, 1, 1, 0.3f, 2, 1},
    {"jump_over_three_loops", "loop", 0.1f, 0.05f, 1, 1, 0.3f, 1, 3},
    {"jump_over_ping_pong_passes", "pingPong", 0.1f, 0.02f, 1, 1, 0.3f, 1, 3},
};

class ClipEventPasses : public testing_support::WorldTest,
                        public ::testing::WithParamInterface<std::tuple<PlayerKind, PassCase>> {};

TEST_P(ClipEventPasses, FireOncePerPass) {
  const auto& [kind, c] = GetParam();
  const std::string path = std::string("Passes/") + c.name;
  // std::to_string writes six decimals, enough for the table's times; a much smaller time would
  // reach the clip as zero.
  anim_test::AddSet(path, R"({"clips": [{"name": "A", "length": )" + std::to_string(c.length) +
                              R"(, "wrapMode": ")" + c.wrap + R"(", "events": [{"time": )" +
                              std::to_string(c.eventTime) + R"(, "method": "Hit"}]}]})");
  GameObject* go = w().CreateObject("Unit");
  auto* rec = go->AddComponent<Receiver>();
  anim_test::AddPlayer(*go, kind, path, c.speed);
  w().clock().timeScale = c.timeScale;
  for (int i = 0; i < c.frames; ++i) w().Step(c.frameTime);
  EXPECT_EQ(anim_test::Count(rec->got, "Hit"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ClipEventPasses,
                         ::testing::Combine(::testing::Values(PlayerKind::Clip, PlayerKind::Animator),
                                            ::testing::ValuesIn(kPassCases)),
                         [](const auto& p) {
                           // GoogleTest allows only letters, digits and underscores here, so case
                           // names must keep to them. The 16 rows and two kinds make 32 tests,
                           // such as Animation_speed_two.
                           return anim_test::KindName(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name;
                         });

class ClipEvents : public testing_support::WorldTest {
 protected:
  // The journal is static and would otherwise still hold the events of earlier tests.
  void SetUp() override { Receiver::journal.clear(); }
};

TEST_F(ClipEvents, ReachEveryReceiverOnTheObjectInTimeOrderWithArguments) {
  // The events are listed out of time order on purpose. Step and Say share 0.1 s and must arrive
  // in the order in which they are listed.
  anim_test::AddSet("Events/Args", R"({"clips": [{"name": "Shoot", "length": 1, "wrapMode": "once", "events": [
      {"time": 0.3, "method": "Hit"},
      {"time": 0.1, "method": "Step", "argument": 3},
      {"time": 0.1, "method": "Say", "argument": "reload"},
      {"time": 0.2, "method": "Scale", "argument": 1.5},
      {"time": 0.25, "method": "SetTrigger"}]}]})");
  GameObject* go = w().CreateObject("Gunner");
  auto* first = go->AddComponent<Receiver>();
  auto* second = go->AddComponent<Receiver>();
  GameObject* child = w().CreateObject("Arm", &go->transform());
  auto* onChild = child->AddComponent<Receiver>();
  anim_test::AddPlayer(*go, PlayerKind::Clip, "Events/Args");

  w().Step(0.32f);  // one frame passes every event
  // The clip plays once and all its events lie before 0.32 s, so this second frame must add
  // nothing to the four below.
  w().Step(0.32f);

  for (auto* r : {first, second}) {
    ASSERT_EQ(r->got.size(), 4u);
    EXPECT_EQ(r->got[0].method + ":" + r->got[0].arg, "Step:3");
    EXPECT_EQ(r->got[1].method + ":" + r->got[1].arg, "Say:reload");
    // The float is recorded as "1.500000", so only its first three characters are compared.
    EXPECT_EQ(r->got[2].method + ":" + r->got[2].arg.substr(0, 3), "Scale:1.5");
    EXPECT_EQ(r->got[3].method, "Hit");
  }
  EXPECT_TRUE(onChild->got.empty());
  EXPECT_EQ(log.Count("offers 'SetTrigger'"), 1);  // a known method, but only the Animator has it
}

TEST_F(ClipEvents, DisabledPlayerHoldsAndFiresNothing) {
  anim_test::AddSet("Events/Hold", R"({"clips": [{"name": "Walk", "length": 1, "wrapMode": "loop",
      "events": [{"time": 0.5, "method": "Hit"}]}]})");
  GameObject* go = w().CreateObject("Unit");
  auto* rec = go->AddComponent<Receiver>();
  auto* anim = static_cast<Animation*>(anim_test::AddPlayer(*go, PlayerKind::Clip, "Events/Hold"));
  w().Step(0.25f);
  anim->SetEnabled(false);
  // These frames add up to 2.5 s, enough for several passes if the disabled player still advanced.
  for (int i = 0; i < 10; ++i) w().Step(0.25f);
  EXPECT_FLOAT_EQ(anim->GetTime("Walk"), 0.25f);
  EXPECT_TRUE(rec->got.empty());
  anim->SetEnabled(true);
  // Play resumes from the held 0.25 s and reaches 0.55 s, passing the event at 0.5 s exactly once.
  w().Step(0.3f);
  EXPECT_EQ(rec->got.size(), 1u);
}

// A receiver may end the player in the middle of a frame that passes many events.
struct EndCase {
  const char* method;
  // True when the method destroys the whole object, false when it only disables or removes the
  // player.
  bool objectGoneAfterFrame;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.method; }

class ClipEventReceiverEnds : public ClipEvents,
                              public ::testing::WithParamInterface<std::tuple<PlayerKind, EndCase>> {
  void SetUp() override { Receiver::journal.clear(); }
};

TEST_P(ClipEventReceiverEnds, NoFurtherEventsAndNoCrash) {
  const auto& [kind, c] = GetParam();
  anim_test::AddSet(std::string("Events/End") + c.method,
                    std::string(R"({"clips": [{"name": "Loop", "length": 0.1, "wrapMode": "loop", "events": [
      {"time": 0.01, "method": ")") + c.method + R"("}, {"time": 0.02, "method": "Hit"}]}]})");
  GameObject* go = w().CreateObject("Unit");
  // The raw pointer may dangle after the first step; the Ref can still be asked whether the object
  // is alive.
  Ref<GameObject> unit(go);
  go->AddComponent<Receiver>();
  anim_test::AddPlayer(*go, kind, std::string("Events/End") + c.method);

  // The passes would be at 0.01, 0.02, 0.11, 0.12, 0.21 and 0.22 s. The first one ends the player,
  // so the Hit at 0.02 s must already be dropped within the same frame.
  w().Step(0.3f);  // would pass six events
  ASSERT_EQ(Receiver::journal.size(), 1u);
  EXPECT_EQ(Receiver::journal[0].method, c.method);
  EXPECT_EQ(unit.IsAlive(), !c.objectGoneAfterFrame);
  // Another frame shows that the player stays ended and that no event left over from the first is
  // delivered late.
  w().Step(0.3f);
  EXPECT_EQ(Receiver::journal.size(), 1u);
}

const EndCase kEndCases[] = {
    {"Die", true},
    {"DieNow", true},
    {"Freeze", false},
    {"DropPlayer", false},
};

INSTANTIATE_TEST_SUITE_P(Table, ClipEventReceiverEnds,
                         ::testing::Combine(::testing::Values(PlayerKind::Clip, PlayerKind::Animator),
                                            ::testing::ValuesIn(kEndCases)),
                         [](const auto& p) {
                           return anim_test::KindName(std::get<0>(p.param)) + "_" + std::get<1>(p.param).method;
                         });

}  // namespace
