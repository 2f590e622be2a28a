// The clip player (Animation) and the Animator: playing, restarting, state time, parameters
// and transitions.
#include <gtest/gtest.h>
#include "engine/core/JsonCodec.h"

#include "AnimTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"

using namespace engine;
using anim_test::Receiver;

namespace {

// Steps a small test world by chosen amounts and checks what the two clip players report after
// each step. A fixture registers a clip set as JSON under a path, puts a player and a Receiver on
// one object and points the player at that path. Control then alternates between calls on the
// player and w().Step(dt). Clip events reach the Receiver, whose record in got is counted to tell
// which events a step crossed. Animation is asked about clips by name, while Animator is asked for
// the current state of layer 0, which its parameters, transitions and "next" links change.
class AnimationTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // Walk has one event exactly at its start and one halfway, so the counts of Hit and Step tell
    // a restart or loop apart from plain progress.
    anim_test::AddSet("Players/Soldier", R"({"clips": [
        {"name": "Walk", "length": 1, "wrapMode": "loop", "events": [{"time": 0, "method": "Hit"},
                                                                   {"time": 0.5, "method": "Step", "argument": 1}]},
        {"name": "Fire", "length": 0.5, "wrapMode": "once"}]})");
    go = w().CreateObject("Soldier");
    rec = go->AddComponent<Receiver>();
    anim = go->AddComponent<Animation>();
    anim->clips = AssetRef<ClipSet>("Players/Soldier");
  }
  GameObject* go = nullptr;
  Receiver* rec = nullptr;
  Animation* anim = nullptr;
};

TEST_F(AnimationTest, PlayRestartsFromZeroAndStopsTheOthers) {
  ASSERT_TRUE(anim->Play("Walk"));
  // Two steps reach 0.6 of a 1 s clip: past 0 and 0.5 once each, and short of the loop, which
  // would fire Hit again.
  w().Step(0.3f);
  w().Step(0.3f);
  EXPECT_FLOAT_EQ(anim->GetTime("Walk"), 0.6f);
  EXPECT_EQ(anim_test::Count(rec->got, "Hit"), 1);

  ASSERT_TRUE(anim->Play("Walk"));  // restarts: the start event fires again
  // Read before the next step, so the rewind must come from Play itself and not from the update
  // that follows.
  EXPECT_FLOAT_EQ(anim->GetTime("Walk"), 0.f);
  w().Step(0.1f);
  EXPECT_EQ(anim_test::Count(rec->got, "Hit"), 2);
  EXPECT_EQ(anim_test::Count(rec->got, "Step"), 1);

  ASSERT_TRUE(anim->CrossFade("Fire"));
  // No step lies between CrossFade and this check, so Walk has to stop at once and not after a
  // fade.
  EXPECT_FALSE(anim->IsPlaying("Walk"));
  EXPECT_TRUE(anim->IsPlaying("Fire"));
  EXPECT_EQ(anim->currentClip(), "Fire");
  w().Step(0.3f);
  EXPECT_TRUE(anim->isPlaying());
  w().Step(0.3f);  // past the end of a Once clip: stopped and rewound
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(anim->GetTime("Fire"), 0.f);
}

TEST_F(AnimationTest, UnknownClipLogsOnceAndChangesNothing) {
  ASSERT_TRUE(anim->Play("Walk"));
  // Two Play calls and one SetTime ask for the same unknown name, yet the log may hold one line
  // about it. The refused calls must also leave Walk as the current, playing clip.
  EXPECT_FALSE(anim->Play("Dance"));
  EXPECT_FALSE(anim->Play("Dance"));
  EXPECT_FALSE(anim->SetTime("Dance", 1));
  EXPECT_EQ(log.Count("no clip 'Dance'"), 1);
  EXPECT_TRUE(anim->IsPlaying("Walk"));
  EXPECT_EQ(anim->currentClip(), "Walk");
  EXPECT_FALSE(anim->IsPlaying("Dance"));
}

TEST_F(AnimationTest, PlaysItsDefaultClipAutomaticallyAtStart) {
  // The default clip is named after the component was added but before the first step, so
  // automatic play has to read it when the world first updates. That is why nothing plays yet at
  // the check before Step.
  anim->clip = "Walk";
  auto* off = w().CreateObject("Idle")->AddComponent<Animation>();
  off->clips = anim->clips;
  off->clip = "Walk";
  off->playAutomatically = false;
  EXPECT_FALSE(anim->isPlaying());
  w().Step();
  EXPECT_TRUE(anim->IsPlaying("Walk"));
  EXPECT_FALSE(off->isPlaying());
  EXPECT_EQ(anim_test::Count(rec->got, "Hit"), 1);  // the start event, in the first frame
}

TEST_F(AnimationTest, SetTimeSeeksWithoutFiringAndSpeedScalesTime) {
  ASSERT_TRUE(anim->Play("Walk"));
  ASSERT_TRUE(anim->SetTime("Walk", 0.6f));  // jumps over the event at 0.5
  ASSERT_TRUE(anim->SetSpeed("Walk", 2));
  w().Step(0.3f);  // 0.6 s of clip time: to 1.2, through the loop's start at 1.0
  // The time of a looping clip is not wrapped: it reads 1.2, not 0.2. Counted that way, Hit comes
  // due at 1.0 and is crossed, while Step comes due again at 1.5 and is not.
  EXPECT_FLOAT_EQ(anim->GetTime("Walk"), 1.2f);
  EXPECT_EQ(anim_test::Count(rec->got, "Step"), 0);
  EXPECT_EQ(anim_test::Count(rec->got, "Hit"), 1);
  EXPECT_FLOAT_EQ(anim->GetSpeed("Walk"), 2.f);
  // Fire was never played here; its length is readable all the same.
  EXPECT_FLOAT_EQ(anim->GetLength("Fire"), 0.5f);
}

TEST_F(AnimationTest, MissingClipSetPlaysNothing) {
  anim->clips = AssetRef<ClipSet>("Players/Missing");
  EXPECT_FALSE(anim->Play("Walk"));
  EXPECT_FALSE(anim->isPlaying());
  w().Step();
  EXPECT_TRUE(log.Contains("Players/Missing"));
}

// ---- Animator ---------------------------------------------------------------------------------

struct NormalizedCase {
  // Serves both as the wrapMode text in the JSON and as the end of the set's path, so rows with
  // the same mode reuse one path.
  const char* wrap;
  float length;
  // A fraction of the length, not seconds: 0.5 of a 2 s clip starts at 1 s.
  float startNormalized;
  // Has to be a multiple of 0.25, the step the test advances by, or the world runs past it.
  float seconds;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NormalizedCase. Failures then show the mode and time instead of raw bytes.
void PrintTo(const NormalizedCase& c, std::ostream* os) { *os << c.wrap << " " << c.seconds << "s"; }

class AnimatorNormalizedTime : public testing_support::WorldTest,
                               public ::testing::WithParamInterface<NormalizedCase> {};

TEST_P(AnimatorNormalizedTime, IsTimeOverLength) {
  const NormalizedCase& c = GetParam();
  const std::string path = std::string("Players/Norm_") + c.wrap;
  // Idle stands first so that S is not the state a set without "default" would start in; reaching
  // S proves that Play chose it.
  anim_test::AddSet(path, R"({"clips": [{"name": "Idle", "length": 1, "wrapMode": "once"},
      {"name": "S", "length": )" + std::to_string(c.length) + R"(, "wrapMode": ")" + c.wrap + R"("}]})");
  auto* a = w().CreateObject("Unit")->AddComponent<Animator>();
  a->controller = AssetRef<ClipSet>(path);
  ASSERT_TRUE(a->Play("S", 0, c.startNormalized));
  // The small slack stops a rounding error in t from adding one more step. For 3 seconds t runs
  // from 0 to 2.75, which is twelve steps.
  for (float t = 0; t + 1e-4f < c.seconds; t += 0.25f) w().Step(0.25f);
  const AnimatorStateInfo info = a->GetCurrentStateInfo(0);
  EXPECT_TRUE(info.IsName("S"));
  EXPECT_FALSE(info.IsName("Idle"));
  EXPECT_NEAR(info.normalizedTime, c.expected, 1e-5);
  EXPECT_FLOAT_EQ(info.length, c.length);
}

// Looping modes keep counting passes: 3 s over a length of 2 gives 1.5, and 2.5 s of a 1 s
// pingPong gives 2.5. A once clip holds at 1. The last row starts at 0.5 and adds 0.5 / 2, giving
// 0.75.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorNormalizedTime,
                         ::testing::Values(NormalizedCase{"loop", 2, 0, 3, 1.5f},
                                           NormalizedCase{"once", 2, 0, 3, 1.f},
                                           NormalizedCase{"once", 2, 0, 1, 0.5f},
                                           NormalizedCase{"pingPong", 1, 0, 2.5f, 2.5f},
                                           NormalizedCase{"loop", 2, 0.5f, 0.5f, 0.75f}));

class AnimatorTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    anim_test::AddSet("Players/Unit", R"({"default": "Spawning", "clips": [
        {"name": "Idle", "length": 1, "wrapMode": "loop"},
        {"name": "Spawning", "length": 0.5, "wrapMode": "once", "next": "Idle"},
        {"name": "Running", "length": 0.8, "wrapMode": "loop"},
        {"name": "Attacking", "length": 0.6, "wrapMode": "once", "next": "Idle",
         "events": [{"time": 0.3, "method": "Hit"}]},
        {"name": "Dead", "length": 1, "wrapMode": "once"}],
      "transitions": [
        {"from": "Idle", "to": "Running", "conditions": [{"parameter": "Running", "mode": "equals", "value": true}]},
        {"from": "Running", "to": "Idle", "conditions": [{"parameter": "Running", "mode": "equals", "value": false}]},
        {"from": "*", "to": "Attacking", "conditions": [{"parameter": "Attack", "mode": "trigger"}]},
        {"from": "*", "to": "Dead", "conditions": [{"parameter": "Health", "mode": "less", "value": 1}]},
        {"from": "Idle", "to": "Dead", "conditions": [{"parameter": "Fall", "mode": "greater", "value": 2.5}]}]})");
    go = w().CreateObject("Unit");
    rec = go->AddComponent<Receiver>();
    a = go->AddComponent<Animator>();
    a->controller = AssetRef<ClipSet>("Players/Unit");
    // An unset integer reads as 0, which is below the bound of 1 in the any-state transition to
    // Dead. A health of 10 keeps that condition unmet until a test lowers it.
    a->SetInteger("Health", 10);
  }
  std::string State() { return a->GetCurrentStateInfo(0).name; }
  GameObject* go = nullptr;
  Receiver* rec = nullptr;
  Animator* a = nullptr;
};

TEST_F(AnimatorTest, ParametersReadAsDefaultUntilSet) {
  EXPECT_FALSE(a->HasParameter("Running"));
  EXPECT_FALSE(a->GetBool("Running"));
  EXPECT_EQ(a->GetInteger("Ammo"), 0);
  EXPECT_EQ(a->GetFloat("Speed"), 0.f);
  a->SetFloat("Speed", 2.5f);
  a->SetTrigger("Attack");
  a->ResetTrigger("Attack");
  EXPECT_TRUE(a->HasParameter("Speed"));
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
  // The stored type decides: asking for another type gives that type's default, not a rounded 2.
  EXPECT_EQ(a->GetInteger("Speed"), 0);  // a float is not read as an int
  // Also shorter than Spawning's 0.5 s, so its "next" link cannot be what changes the state.
  w().Step(0.1f);
  EXPECT_EQ(State(), "Spawning");  // a reset trigger takes no transition
}

TEST_F(AnimatorTest, EntersDefaultStateThenItsNextOnCompletion) {
  EXPECT_EQ(State(), "Spawning");
  w().Step(0.3f);
  EXPECT_EQ(State(), "Spawning");
  // The total of 0.6 passes Spawning's end by 0.1, but Idle begins at 0: the excess is dropped
  // when a state follows through "next".
  w().Step(0.3f);
  EXPECT_EQ(State(), "Idle");
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.f, 1e-6);
}

TEST_F(AnimatorTest, BoolsSwitchStatesBothWays) {
  // Leaves Spawning, which has no transition that looks at the Running parameter.
  a->Play("Idle");
  a->SetBool("Running", true);
  w().Step(0.1f);
  EXPECT_EQ(State(), "Running");
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.1f / 0.8f, 1e-5);  // the new state got the frame
  w().Step(0.1f);
  EXPECT_EQ(State(), "Running");
  a->SetBool("Running", false);
  w().Step(0.1f);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, TriggerIsConsumedByItsTransition) {
  // Set before Play so that the transition from Running back to Idle, which wants false, is not
  // met in the same step as the trigger.
  a->SetBool("Running", true);
  a->Play("Running");
  a->SetTrigger("Attack");
  w().Step(0.1f);
  EXPECT_EQ(State(), "Attacking");
  EXPECT_FALSE(a->GetBool("Attack"));
  w().Step(0.25f);  // any-state transitions do not restart their own target
  EXPECT_EQ(State(), "Attacking");
  // 0.1 + 0.25 passes the event at 0.3. Had Attacking been restarted, 0.25 alone would not have
  // reached it.
  EXPECT_EQ(anim_test::Count(rec->got, "Hit"), 1);
  w().Step(0.3f);
  // Attacking ends at 0.6 and hands over to Idle. The Running parameter is still true, but its
  // transition is not looked at until the following step.
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, NumberConditionsCompareIntsAndFloats) {
  a->Play("Idle");
  a->SetFloat("Fall", 2.5f);  // not greater than 2.5
  a->SetInteger("Health", 1);  // not less than 1
  w().Step(0.1f);
  EXPECT_EQ(State(), "Idle");
  a->SetFloat("Fall", 2.6f);
  w().Step(0.1f);
  EXPECT_EQ(State(), "Dead");
  a->SetBool("Running", true);
  // Play is the way out of Dead, which has no "next". Fall is still 2.6, but its transition starts
  // from Idle only, so the second arrival in Dead comes from Health alone.
  a->Play("Running");
  a->SetInteger("Health", 0);
  w().Step(0.1f);
  EXPECT_EQ(State(), "Dead");
}

TEST_F(AnimatorTest, SpeedTimeScaleAndEnabledFlagHoldState) {
  a->Play("Idle");
  a->speed = 0;
  w().Step(0.25f);
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.f, 1e-6);
  a->speed = 2;
  w().clock().timeScale = 1.5f;
  // Speed and time scale multiply: 0.1 * 2 * 1.5 is 0.3 s of the 1 s Idle clip.
  w().Step(0.1f);
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.3f, 1e-5);
  a->SetEnabled(false);
  a->SetBool("Running", true);
  // A disabled Animator neither advances time nor takes the transition to Running whose condition
  // is now met.
  w().Step(0.1f);
  EXPECT_EQ(State(), "Idle");
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.3f, 1e-5);
}

TEST_F(AnimatorTest, UnknownStateAndOtherLayersLogOnce) {
  EXPECT_FALSE(a->Play("Flying"));
  EXPECT_FALSE(a->Play("Flying"));
  // Idle exists, so the refusal is due to the layer alone.
  EXPECT_FALSE(a->Play("Idle", 1));
  EXPECT_EQ(log.Count("no state 'Flying'"), 1);
  EXPECT_TRUE(a->GetCurrentStateInfo(2).name.empty());
  EXPECT_GE(log.Count("only layer 0"), 1);
  EXPECT_EQ(State(), "Spawning");
}

TEST_F(AnimatorTest, ClipEventCanSetATriggerByName) {
  // Events reach the Animator's own methods too, as for any component on the object.
  anim_test::AddSet("Players/SelfTrigger", R"({"clips": [
      {"name": "Idle", "length": 1, "wrapMode": "loop", "events": [{"time": 0.5, "method": "SetTrigger", "argument": "Go"}]},
      {"name": "Moving", "length": 1, "wrapMode": "loop"}],
    "transitions": [{"from": "Idle", "to": "Moving", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]})");
  // This set has no "default", so the Animator starts in its first clip, Idle.
  a->controller = AssetRef<ClipSet>("Players/SelfTrigger");
  w().Step(0.3f);
  w().Step(0.3f);
  // The event at 0.5 fires while time advances, after transitions were judged for that step. The
  // trigger therefore stays set, and Idle current, until the next step.
  EXPECT_TRUE(a->GetBool("Go"));
  EXPECT_EQ(State(), "Idle");
  w().Step(0.1f);
  EXPECT_EQ(State(), "Moving");
}

TEST_F(AnimatorTest, BothPlayersLoadFromATemplate) {
  const Json j = Json::parse(R"({"name": "Soldier", "components": [
      {"type": "Animation", "clips": "Players/Unit", "clip": "Running", "playAutomatically": true},
      {"type": "Animator", "controller": "Players/Unit", "speed": 2}]})");
  // The template is filled by hand from parsed JSON: ParseObjectDesc and ValidateTree must both
  // succeed before it is instantiated.
  Template t;
  std::string error;
  ASSERT_TRUE(ParseObjectDesc(j, t.root, "templates/Soldier.json", "", "", error)) << error;
  ASSERT_TRUE(ValidateTree({&t.root}, {""}, "templates/Soldier.json", error)) << error;
  GameObject* soldier = Instantiate(t);
  auto* animator = soldier->GetComponent<Animator>();
  animator->SetInteger("Health", 10);
  w().Step(0.1f);
  EXPECT_TRUE(soldier->GetComponent<Animation>()->IsPlaying("Running"));
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Spawning");
  // Both players use one clip set but keep their own time. The Animator's speed of 2 turns the 0.1
  // s step into 0.2 s of a 0.5 s clip, or 0.4.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.2f / 0.5f, 1e-5);
}

}  // namespace
