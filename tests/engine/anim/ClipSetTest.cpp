// Clip set files: what a good file gives, and the load errors that name file, clip and field.
// Event methods are those of the animation tests' receiver, registered for this program.
#include <gtest/gtest.h>
#include "engine/core/JsonCodec.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/anim/ClipSet.h"
#include "engine/assets/Resources.h"

using namespace engine;

namespace {

// Checks clip set loading from both sides. A good file is written to a temporary folder and loaded
// by name through Resources, then each parsed part is compared with its JSON. Bad sets skip the
// file system: a table of JSON texts goes straight to LoadClipSet, and each must give no asset and
// an error that starts with the file name and contains the expected clip and field.
TEST(ClipSetFile, LoadsFromTheAnimsFolder) {
  // The root is shared by the whole program, so the old value is kept to be put back for other
  // tests.
  const auto previous = Resources::Root();
  // The process id keeps test programs running side by side out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("varndel_anims_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "anims" / "Units");
  // The events are written out of time order, and two of them share 0.1, to exercise the sort. The
  // temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(root / "anims" / "Units" / "Tank.json") << R"({"default": "Idle", "clips": [
      {"name": "Fire", "length": 0.5, "wrapMode": "once", "speed": 2, "next": "Idle", "events": [
        {"time": 0.4, "method": "Scale", "argument": 2.0}, {"time": 0.1, "method": "Step", "argument": 7},
        {"time": 0.1, "method": "Say", "argument": "fire"}]},
      {"name": "Idle", "length": 2, "wrapMode": "pingPong"}],
    "transitions": [{"from": "*", "to": "Fire", "exitTime": 0.5,
                     "conditions": [{"parameter": "Shots", "mode": "greater", "value": 0}]}]})";
  Resources::SetRoot(root);
  // The name leaves out the "anims" folder and the ".json" ending, which the loader adds for this
  // type.
  auto set = Resources::Load<ClipSet>("Units/Tank");
  // Restored and cleaned up before the first ASSERT, because a failing ASSERT leaves the test at
  // once and would skip both. The loaded set does not need the file any more.
  Resources::SetRoot(previous);
  std::filesystem::remove_all(root);

  ASSERT_TRUE(set);
  // Fire is listed first, so Idle as the entry must come from the "default" field.
  EXPECT_EQ(set->Entry()->name, "Idle");
  const AnimationClip* fire = set->Find("Fire");
  ASSERT_TRUE(fire);
  EXPECT_EQ(fire->wrapMode, WrapMode::Once);
  EXPECT_FLOAT_EQ(fire->speed, 2.f);
  EXPECT_EQ(fire->next, "Idle");
  ASSERT_EQ(fire->events.size(), 3u);  // sorted by time, authored order kept among ties
  EXPECT_EQ(fire->events[0].method, "Step");
  EXPECT_EQ(fire->events[0].methodId, MethodIdOf("Step"));  // resolved as it loads
  // Scale was first in the file and is last after sorting; its id has to move along with it.
  EXPECT_EQ(fire->events[2].methodId, MethodIdOf("Scale"));
  // The JSON literal picks the type held: 7 is an int, "fire" a text and 2.0 a float. std::get
  // throws on any other type, so a 2.0 read as an int would fail the last of these checks.
  EXPECT_EQ(std::get<int>(fire->events[0].argument), 7);
  EXPECT_EQ(std::get<std::string>(fire->events[1].argument), "fire");
  EXPECT_FLOAT_EQ(std::get<float>(fire->events[2].argument), 2.f);
  EXPECT_EQ(set->Find("Idle")->wrapMode, WrapMode::PingPong);
  ASSERT_EQ(set->transitions.size(), 1u);
  EXPECT_FLOAT_EQ(set->transitions[0].exitTime, 0.5f);
  EXPECT_EQ(set->transitions[0].conditions[0].mode, ConditionMode::Greater);
}

struct BadCase {
  // Becomes part of the GoogleTest name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  // May hold the marker $WALK once, which stands for a complete valid clip.
  const char* json;
  const char* error;  // what the message must contain after the file name
};

// Prints the short name in failure output instead of the pointers in the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

const char* const kClip = R"({"name": "Walk", "length": 1, "wrapMode": "loop"})";

// Needs no world, since LoadClipSet works on already parsed JSON.
class ClipSetErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ClipSetErrors, NameFileClipAndField) {
  const BadCase& c = GetParam();
  std::string json = c.json;
  // Replaces the first marker only; the 5 is the length of "$WALK", so the two must change
  // together.
  if (auto at = json.find("$WALK"); at != std::string::npos) json.replace(at, 5, kClip);
  // Json::parse comes first, so a row has to be well-formed JSON. The faults under test are in its
  // content, not its syntax.
  const auto result = LoadClipSet("Units/Bad", "anims/Units/Bad.json", Json::parse(json));
  EXPECT_FALSE(result.asset);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // message begins with the file name.
  EXPECT_EQ(result.error.rfind("anims/Units/Bad.json: ", 0), 0u) << result.error;
  EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
}

// Expected texts are matched as parts of the message, so "must lie in [0" leaves the upper bound
// open. Places are counted from zero: rows with a valid event first expect events[1], which shows
// that the index follows the faulty entry. A clip without a name is reported by its place, as clip
// [0], and one with a name as clip 'Walk'. The function at the end turns each row's name into the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, ClipSetErrors,
    ::testing::Values(
        BadCase{"no_clips", R"({})", "clips: missing"},
        BadCase{"clip_without_name", R"({"clips": [{"length": 1, "wrapMode": "loop"}]})", "clip [0]: name: missing"},
        BadCase{"missing_length", R"({"clips": [{"name": "Walk", "wrapMode": "loop"}]})", "clip 'Walk': length: missing"},
        BadCase{"zero_length", R"({"clips": [{"name": "Walk", "length": 0, "wrapMode": "loop"}]})",
                "clip 'Walk': length: must be > 0"},
        BadCase{"length_text", R"({"clips": [{"name": "Walk", "length": "1", "wrapMode": "loop"}]})",
                "clip 'Walk': length: expected a number"},
        BadCase{"missing_wrap", R"({"clips": [{"name": "Walk", "length": 1}]})", "clip 'Walk': wrapMode: missing"},
        BadCase{"bad_wrap", R"({"clips": [{"name": "Walk", "length": 1, "wrapMode": "bounce"}]})",
                "clip 'Walk': wrapMode: unknown value 'bounce'"},
        BadCase{"unknown_field", R"({"clips": [{"name": "Walk", "length": 1, "wrapMode": "loop", "lenght": 2}]})",
                "clip 'Walk': unknown field 'lenght'"},
        BadCase{"event_without_method",
                R"({"clips": [{"name": "Walk", "length": 1, "wrapMode": "loop", "events": [{"time": 0.5}]}]})",
                "clip 'Walk': events[0].method: missing"},
        BadCase{"event_method_nobody_has",
                R"({"clips": [{"name": "Walk", "length": 1, "wrapMode": "loop",
                               "events": [{"time": 0.1, "method": "Hit"}, {"time": 0.5, "method": "Hti"}]}]})",
                "clip 'Walk': events[1].method: no component type has a method 'Hti'"},
        BadCase{"event_past_end",
                R"({"clips": [{"name": "Walk", "length": 1, "wrapMode": "loop",
                               "events": [{"time": 0.1, "method": "Hit"}, {"time": 1.5, "method": "Hit"}]}]})",
                "clip 'Walk': events[1].time: must lie in [0"},
        BadCase{"event_bool_argument",
                R"({"clips": [{"name": "Walk", "length": 1, "wrapMode": "loop",
                               "events": [{"time": 0.5, "method": "Hit", "argument": true}]}]})",
                "clip 'Walk': events[0].argument: expected an int, a float or a text"},
        BadCase{"duplicate_clip", R"({"clips": [$WALK, {"name": "Walk", "length": 2, "wrapMode": "once"}]})",
                "clip 'Walk': name used twice"},
        BadCase{"next_missing", R"({"clips": [{"name": "Walk", "length": 1, "wrapMode": "once", "next": "Run"}]})",
                "clip 'Walk': next: no clip 'Run'"},
        BadCase{"default_missing", R"({"default": "Run", "clips": [$WALK]})", "default: no clip 'Run'"},
        BadCase{"transition_to_missing",
                R"({"clips": [$WALK], "transitions": [{"from": "Walk", "to": "Run",
                    "conditions": [{"parameter": "R", "mode": "trigger"}]}]})",
                "transitions[0].to: no clip 'Run'"},
        BadCase{"transition_without_condition",
                R"({"clips": [$WALK], "transitions": [{"from": "*", "to": "Walk"}]})",
                "transitions[0].conditions: a transition needs a condition or an exit time"},
        BadCase{"bad_condition_mode",
                R"({"clips": [$WALK], "transitions": [{"from": "*", "to": "Walk",
                    "conditions": [{"parameter": "R", "mode": "above", "value": 1}]}]})",
                "transitions[0].conditions[0].mode: unknown value 'above'"},
        BadCase{"greater_than_flag",
                R"({"clips": [$WALK], "transitions": [{"from": "*", "to": "Walk",
                    "conditions": [{"parameter": "R", "mode": "greater", "value": true}]}]})",
                "transitions[0].conditions[0].value: expected a number"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
