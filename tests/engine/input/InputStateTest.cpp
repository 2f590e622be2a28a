// Per-frame input state: downs and ups last one frame, keys and axes, touch phases, and scripted
// events landing on the frames they name.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/input/Input.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

// Queues made-up input on a world's input module, steps the world frame by frame and compares what
// the static Input calls report with the state expected on that frame. The offset given to Queue
// counts frames from the next one to run, zero when left out, so events are queued first, then
// Frames runs them, then the state of the last frame run is read. The later tests need no world:
// they feed text or paths to InputScript and check the sorted entries or the error that names the
// bad line.
static testing_support::TypesRegistration reg{engine::RegisterRenderTypes, engine::RegisterInputTypes};

namespace {

class InputStateTest : public testing_support::WorldTest {
 protected:
  InputModule& in() { return w().Module<InputModule>(); }
};

TEST_F(InputStateTest, MouseDownAndUpLastExactlyOneFrame) {
  in().Queue(InputEvent::MouseDown(0, {10, 20}));
  // Offset 2 puts the release on the third frame, so the button is held through frames 0 and 1. On
  // the release frame the held state is already false while the up flag is true, as the third row
  // shows.
  in().Queue(InputEvent::MouseUp(0, {30, 20}), 2);
  struct Row {
    bool down, held, up;
  };
  const Row rows[] = {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
  for (int f = 0; f < 4; ++f) {
    Frames(1);
    EXPECT_EQ(Input::GetMouseButtonDown(0), rows[f].down) << "frame " << f;
    EXPECT_EQ(Input::GetMouseButton(0), rows[f].held) << "frame " << f;
    EXPECT_EQ(Input::GetMouseButtonUp(0), rows[f].up) << "frame " << f;
    EXPECT_FALSE(Input::GetMouseButton(1));
  }
  // The position is kept from the last event, two frames after the release; z is zero for a screen
  // point.
  EXPECT_EQ(Input::mousePosition(), Vector3(30, 20, 0));
  EXPECT_FALSE(Input::GetMouseButton(7));  // no such button: never pressed, no crash
}

TEST_F(InputStateTest, DownAndUpInOneFrameReadBothAndLeaveNothingHeld) {
  in().Queue(InputEvent::MouseDown(1, {0, 0}));
  in().Queue(InputEvent::MouseUp(1, {0, 0}));
  // Both edges belong to this one frame, while the held state is what remains after the last
  // event, the release.
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputStateTest, KeysByNameInAnyCaseWithAnyKey) {
  // The three events spell the key differently and must still land on the same one, which the
  // checks ask for in lower case.
  in().Queue(InputEvent::KeyDown("Space"));
  in().Queue(InputEvent::KeyDown("space"), 1);  // repeated down while held is not a new press
  in().Queue(InputEvent::KeyUp("SPACE"), 2);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::GetKey("escape"));
  // This frame carries the repeated down. The key stays held, so GetKey and anyKey are true, but
  // neither form of the down edge may fire again.
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetKey("space"));
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp("space"));
  // Held state ends on the release frame itself, not on the one after, so anyKey is false while
  // GetKeyUp is true.
  EXPECT_FALSE(Input::anyKey());
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp("space"));
}

TEST_F(InputStateTest, AxesComeFromThisFrameOnly) {
  // This move lands a frame before the measured one. It supplies the starting point (100, 100),
  // and its own travel must not show up in the axes read below.
  in().Queue(InputEvent::MouseMove({100, 100}));
  in().Queue(InputEvent::MouseMove({130, 90}), 1);
  in().Queue(InputEvent::MouseMove({150, 80}), 1);  // two moves in a frame add up
  in().Queue(InputEvent::Wheel(1), 1);
  in().Queue(InputEvent::Wheel(0.5f), 1);
  in().Queue(InputEvent::KeyDown("d"), 1);
  in().Queue(InputEvent::KeyDown("left"), 1);
  Frames(2);
  // The second frame moves 30 and then 20 across, 50 in all, which the axis reports as 5: a tenth
  // per unit of position. Vertically it is -10 twice, giving -2. The wheel is summed unscaled, 1 +
  // 0.5 = 1.5.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.5f);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 1.5f));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);  // right and left cancel
  // Nothing is queued for this frame, so the movement and wheel axes must fall back to zero rather
  // than repeat their last values.
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Fire9"), 0.f);
  // An unknown axis reads as zero. Asking twice is deliberate: the log check below expects one
  // message for the name, not one per call.
  EXPECT_FLOAT_EQ(Input::GetAxis("Fire9"), 0.f);
  EXPECT_EQ(log.Count("no axis named 'Fire9'"), 1);
}

TEST_F(InputStateTest, TouchPhasesFollowTheirEvents) {
  in().Queue(InputEvent::TouchBegan(3, {10, 10}));
  in().Queue(InputEvent::TouchBegan(5, {50, 50}), 1);
  in().Queue(InputEvent::TouchMoved(3, {14, 13}), 1);
  in().Queue(InputEvent::TouchEnded(3, {14, 13}), 2);
  in().Queue(InputEvent::TouchMoved(9, {0, 0}), 2);  // unknown finger: logged, ignored
  struct Row {
    int count;
    // The first three rows hold the phase of finger 3. By the fourth that finger is gone, and the
    // value is compared with finger 5 instead.
    TouchPhase phase3;
    Vector2 delta3;
  };
  // An ended touch is still counted on the frame it ends, so the third row has two touches, and
  // its delta is zero because the finger lifted where it last was. A frame later finger 5 has
  // moved down to index 0 and is stationary, having had no event.
  const Row rows[] = {{1, TouchPhase::Began, {0, 0}},
                      {2, TouchPhase::Moved, {4, 3}},
                      {2, TouchPhase::Ended, {0, 0}},
                      {1, TouchPhase::Stationary, {0, 0}}};
  for (int f = 0; f < 4; ++f) {
    Frames(1);
    ASSERT_EQ(Input::touchCount(), rows[f].count) << "frame " << f;
    if (f < 3) {
      const Touch t = Input::GetTouch(0);
      EXPECT_EQ(t.fingerId, 3);
      EXPECT_EQ(t.phase, rows[f].phase3) << "frame " << f;
      EXPECT_EQ(t.deltaPosition, rows[f].delta3) << "frame " << f;
    } else {
      EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
      EXPECT_EQ(Input::GetTouch(0).phase, rows[f].phase3);
    }
  }
  EXPECT_TRUE(log.Contains("no touch 9"));
  // An index past the end gives back a touch whose finger id is 0 and logs the index, so the call
  // can be made without checking touchCount first.
  EXPECT_EQ(Input::GetTouch(4).fingerId, 0);
  EXPECT_TRUE(log.Contains("index 4 out of range"));
}

TEST_F(InputStateTest, ScriptFramesCountFromTheFrameAfterPlay) {
  // Running frames first makes the world's own frame count differ from the script's. If script
  // frames were taken as absolute, frame 0 would already have passed.
  Frames(5);
  InputScript s;
  // A click is two events, a press on the named frame and a release on the next, so this script
  // spans frames 0 to 2. The key for frame 0 is added after it, out of order, and must still play
  // first.
  s.Click(1, {7, 8});
  s.Add(0, InputEvent::KeyDown("a"));
  in().Play(s);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown("a"));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(in().pendingCount(), 0u);
}

TEST(InputScriptParse, GoodLinesBecomeEventsInFrameOrder) {
  const auto r = InputScript::Parse(R"(# a short battle
3 mouse down 0 100 200
1 mouse move 5.5 6
3 key down left shift   # held for the drag
4 click 10 20
2 touch began 7 1 2
2 touch canceled 7 1 2

5 wheel -1.5
0 mouse up 2 0 0
)");
  ASSERT_TRUE(r.ok) << r.error;
  using K = InputEvent::Kind;
  struct Want {
    int64_t frame;
    K kind;
    int id;
  };
  // Entries are ordered by frame, and those of one frame keep the order of their lines. The click
  // of frame 4 becomes a press there and a release on frame 5, ahead of the wheel, whose line
  // comes later. The id is the button or the finger, and 0 for the other kinds.
  const Want want[] = {{0, K::MouseUp, 2},      {1, K::MouseMove, 0},   {2, K::TouchBegan, 7},
                       {2, K::TouchCanceled, 7}, {3, K::MouseDown, 0},   {3, K::KeyDown, 0},
                       {4, K::MouseDown, 0},     {5, K::MouseUp, 0},     {5, K::Wheel, 0}};
  const auto& e = r.script.entries();
  // Stops the test on a wrong count, since the loop below indexes want by the size of the parsed
  // list.
  ASSERT_EQ(e.size(), std::size(want));
  for (size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(e[i].frame, want[i].frame) << i;
    EXPECT_EQ(e[i].event.kind, want[i].kind) << i;
    EXPECT_EQ(e[i].event.id, want[i].id) << i;
  }
  EXPECT_EQ(e[1].event.position, Vector2(5.5f, 6));
  // The key name keeps its inner space but loses the blanks before the trailing comment.
  EXPECT_EQ(e[5].event.key, "left shift");
  EXPECT_EQ(e[6].event.position, Vector2(10, 20));
  EXPECT_EQ(e[7].event.position, Vector2(10, 20));  // the click's release is where it pressed
  EXPECT_FLOAT_EQ(e[8].event.wheel, -1.5f);
}

TEST(InputScriptParse, BadLineIsNamedByNumber) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"1 mouse down 0 1 2\n\n# fine so far\nx mouse move 1 2\n", 4, "bad frame number 'x'"},
      {"-1 wheel 1", 1, "bad frame number '-1'"},
      {"1 mouse down 3 1 2", 1, "bad mouse button '3'"},
      {"1 mouse down 0 1", 1, "expected '<frame> mouse down|up <button> <x> <y>'"},
      {"1 mouse move 1 2 3", 1, "expected '<frame> mouse move <x> <y>'"},
      {"1 mouse jump 1 2", 1, "unknown mouse action 'jump'"},
      {"1 click 1 two", 1, "bad position"},
      {"1 key press space", 1, "expected '<frame> key down|up <name>'"},
      {"1 touch wiggled 1 2 3", 1, "unknown touch phase 'wiggled'"},
      {"1 wheel", 1, "expected '<frame> wheel <dy>'"},
      {"1 wheel 1\n2 jump", 2, "unknown event 'jump'"},
      {"7", 1, "missing event"},
      {"9223372036854775807 wheel 1", 1, "bad frame number '9223372036854775807'"},
      {"100000001 wheel 1", 1, "bad frame number"},
  };
  for (const auto& c : cases) {
    const auto r = InputScript::Parse(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    EXPECT_NE(r.error.find("line " + std::to_string(c.line) + ": "), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    // A failure leaves no partial script: in the case of the second line's 'jump', the good first
    // line is dropped too.
    EXPECT_TRUE(r.script.empty()) << c.text;
  }
}

TEST(InputScriptParse, FilesThatAreNotScriptsAreRefusedBeforeReading) {
  struct Case {
    const char* path;
    const char* says;
  };
  // A missing path, a device and a directory get the same refusal. Reading /dev/zero would never
  // reach an end, so the kind of file has to be checked first.
  const Case cases[] = {{"/nonexistent/varndel/input.txt", "not a regular file"},
                        {"/dev/zero", "not a regular file"},
                        {"/tmp", "not a regular file"}};
  for (const auto& c : cases) {
    const auto r = InputScript::Load(c.path);
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
}

TEST(InputScriptParse, LongScriptsInReverseOrderAreSortedOnceAndLimited) {
  std::string text;
  const int lines = 50000;
  // Writes frames 49999 down to 0, the reverse of the wanted order. The wheel value is the frame
  // modulo 7, so the entry for frame 3 can be recognised by its value 3 at index 3, with the extra
  // line's -1 right after it.
  for (int f = lines - 1; f >= 0; --f) text += std::to_string(f) + " wheel " + std::to_string(f % 7) + "\n";
  text += "3 wheel -1\n";  // a second event of frame 3 stays after the first
  const auto r = InputScript::Parse(text);
  ASSERT_TRUE(r.ok) << r.error;
  const auto& e = r.script.entries();
  ASSERT_EQ(e.size(), static_cast<size_t>(lines + 1));
  for (size_t i = 1; i < e.size(); ++i) ASSERT_LE(e[i - 1].frame, e[i].frame);
  EXPECT_FLOAT_EQ(e[3].event.wheel, 3.f);
  EXPECT_FLOAT_EQ(e[4].event.wheel, -1.f);
  EXPECT_EQ(r.script.LastFrame(), lines - 1);

  // One line over the limit, all of them empty: blank lines count against it although they yield
  // no events.
  const std::string tooMany(InputScript::kMaxLines + 1, '\n');
  const auto over = InputScript::Parse(tooMany);
  EXPECT_FALSE(over.ok);
  EXPECT_NE(over.error.find("more than"), std::string::npos) << over.error;
}

}  // namespace
