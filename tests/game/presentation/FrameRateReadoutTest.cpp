// The frame-rate readout: intervals in game time, the shown text and colour, paused frames, and
// the adaptive quality check reading its value.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Text.h"
#include "game/battle/AdaptiveTimeScale.h"
#include "game/battle/GameModel.h"
#include "game/presentation/HUDFPS.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Runs a frame-rate display at chosen frame times and checks when it publishes a value and in
// which colour. Each running frame adds its rate to a sum until half a second of game time has
// passed; the average then goes to the text and the sum starts over. The tests steer this through
// the world's frame time and the static time scale, which the fixture sets back to 1.
const Color kYellow{1, 0.92f, 0.016f, 1};

struct FrameRateReadoutTest : testing_support::GameTest {
  ~FrameRateReadoutTest() override { Time::SetTimeScale(1); }
  HUDFPS* Readout() {
    GameObject* o = w().CreateObject("FPS");
    text = o->AddComponent<Text>();
    return o->AddComponent<HUDFPS>();
  }
  Text* text = nullptr;
};

TEST_F(FrameRateReadoutTest, ShowsTheIntervalAverageColouredByRate) {
  struct Case {
    float rate;  // real frames per second
    const char* shown;
    Color colour;
  } cases[] = {{58.734f, "58.73 FPS", Color::Green()}, {25, "25.00 FPS", kYellow}, {9, "9.00 FPS", Color::Red()},
               {12, "12.00 FPS", kYellow}, {32, "32.00 FPS", Color::Green()}};
  for (const Case& c : cases) {
    HUDFPS* fps = Readout();
    w().frameTime = 1 / c.rate;
    Frames(1);  // starts and measures its first frame
    EXPECT_EQ(fps->fps, 0) << "nothing measured before the first interval ends";
    // Half a second at 58.734 frames a second needs 29.367 frames, so the 30th ends the interval:
    // one ran above, 28 follow, and the last is run and checked by itself.
    const int frames = static_cast<int>(std::ceil(0.5f * c.rate));
    Frames(frames - 2);
    EXPECT_EQ(fps->fps, 0) << c.rate;
    EXPECT_EQ(text->text, "");
    Frames(1);
    EXPECT_NEAR(fps->fps, c.rate, 0.01f);
    EXPECT_EQ(text->text, c.shown);
    EXPECT_EQ(text->color, c.colour) << c.rate;
    EXPECT_EQ(fps->frameCount, 0);
    EXPECT_FLOAT_EQ(fps->timeLeft, 0.5f);
    w().DestroyImmediate(&fps->gameObject());
  }
}

TEST_F(FrameRateReadoutTest, ExactlyThirtyIsGreen) {
  HUDFPS* fps = Readout();
  Frames(1);
  // Puts the readout one frame short of its interval's end: that frame adds 30, and (420 + 30) /
  // 15 is exactly 30.
  fps->accumulatedFps = 30 * 14;
  fps->frameCount = 14;
  fps->timeLeft = 1e-6f;
  w().frameTime = 1 / 30.f;
  Frames(1);
  EXPECT_EQ(text->color, Color::Green()) << fps->fps;
}

TEST_F(FrameRateReadoutTest, BattleTimeScaleShortensTheIntervalButNotTheRate) {
  HUDFPS* fps = Readout();
  // Each frame of 1/60 s now counts as 0.025 game seconds, yet the rate has to stay 60, so the
  // scale must be divided out again.
  Time::SetTimeScale(1.5f);
  Frames(19);
  EXPECT_EQ(fps->fps, 0);
  Frames(1);  // 20 frames of 1/60 s make 0.5 game seconds at 1.5
  EXPECT_NEAR(fps->fps, 60, 0.01f);
}

TEST_F(FrameRateReadoutTest, PausedFramesAreSkipped) {
  HUDFPS* fps = Readout();
  Frames(10);
  Time::SetTimeScale(0);
  Frames(100);
  EXPECT_EQ(fps->frameCount, 10) << "a frame of no game time has no rate";
  EXPECT_TRUE(std::isfinite(fps->accumulatedFps));
  Time::SetTimeScale(1);
  // The ten frames from before the pause still count: with 20 more they make the 30 that half a
  // second takes.
  Frames(19);
  EXPECT_EQ(fps->fps, 0);
  Frames(1);
  EXPECT_NEAR(fps->fps, 60, 0.01f);
  EXPECT_EQ(text->text, "60.00 FPS");
}

TEST_F(FrameRateReadoutTest, NeedsATextButMayShowOnAnotherObjects) {
  auto* alone = w().CreateObject("Alone")->AddComponent<HUDFPS>();
  GameObject* shown = w().CreateObject("Shown");
  auto* elsewhere = shown->AddComponent<Text>();
  auto* pointed = w().CreateObject("Pointed")->AddComponent<HUDFPS>();
  pointed->_text = elsewhere;
  Frames(31);
  EXPECT_FALSE(alone->enabled());
  EXPECT_TRUE(log.Contains("UtilityFramesPerSecond needs a Text component!"));
  EXPECT_EQ(alone->fps, 0);
  EXPECT_TRUE(pointed->enabled());
  EXPECT_EQ(elsewhere->text, "60.00 FPS");
}

TEST_F(FrameRateReadoutTest, AdaptiveCheckReadsTheReadout) {
  struct Case {
    float rate;
    float battleTimeScale;
  } cases[] = {{20, 1}, {60, 1.5f}};
  for (const Case& c : cases) {
    // The check keeps state in statics, so each case starts from a reset, and another follows the
    // loop for later tests.
    AdaptiveTimeScale::ResetStatics();
    GameModel::battleTimeScale = 1.5f;
    Screen::SetResolution(1920, 1080);
    HUDFPS* fps = Readout();
    w().CreateObject("Check")->AddComponent<AdaptiveTimeScale>()->_fps = &fps->gameObject();
    w().frameTime = 1 / c.rate;
    w().RunFor(2.1f);
    EXPECT_EQ(GameModel::battleTimeScale, c.battleTimeScale) << c.rate;
  }
  AdaptiveTimeScale::ResetStatics();
}

}  // namespace
