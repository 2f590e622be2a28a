// The ending scenes: the fade and the next scene on their delays, with and without a fade object,
// and the shipped ending, which leads from "Outro0" through "Outro1" back to the map.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/SceneManager.h"
#include "game/campaign/MapScreenController.h"
#include "game/campaign/OutroScene.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

struct OutroSceneTest : testing_support::GameTest {
  OutroSceneTest() {
    for (const char* scene : {"Outro1", "Map"}) Resources::Add<engine::Scene>(scene, std::make_shared<engine::Scene>());
  }
  ~OutroSceneTest() override { Resources::ClearCache(); }
  const std::string& Active() { return w().Module<SceneManager>().activeScene(); }
};

TEST_F(OutroSceneTest, FadeAtTwoAndAHalfSecondsNextSceneAtSeven) {
  GameObject* fade = w().CreateObject("Fade");
  auto* outro = w().CreateObject("Outro")->AddComponent<OutroScene>();
  outro->_fade = fade;
  Frames(1);
  EXPECT_FALSE(fade->activeSelf());
  w().RunFor(2.45f);
  EXPECT_FALSE(fade->activeSelf());
  w().RunFor(0.1f);
  EXPECT_TRUE(fade->activeSelf());
  w().RunFor(4.4f);
  EXPECT_EQ(Active(), "");
  w().RunFor(0.1f);
  EXPECT_EQ(Active(), "Outro1");
}

TEST_F(OutroSceneTest, WithoutAFadeTheNextSceneStillLoads) {
  w().CreateObject("Outro")->AddComponent<OutroScene>();
  w().RunFor(7.1f);
  EXPECT_EQ(Active(), "Outro1");
}

TEST_F(OutroSceneTest, AShortNextSceneDelayLoadsBeforeTheFadeShows) {
  GameObject* keep = w().CreateObject("Fade");
  keep->KeepOnLoad();
  auto* outro = w().CreateObject("Outro")->AddComponent<OutroScene>();
  outro->_fade = keep;
  outro->_startNextSceneTime = 1;
  outro->_nextSceneName = "Map";
  w().RunFor(1.1f);
  EXPECT_EQ(Active(), "Map");
  w().RunFor(2);
  EXPECT_FALSE(keep->activeSelf());  // the outro went with its scene before its fade was due
}

// The shipped scenes, not stand-ins: each ending scene fades before it hands over, and the last
// one opens the campaign map again.
struct ShippedEndingTest : testing_support::GameTest {
  ~ShippedEndingTest() override {
    Resources::ClearCache();
  }
  const std::string& Active() { return w().Module<SceneManager>().activeScene(); }
  bool FadeShowing() {
    GameObject* fade = w().Find("OutroHud");
    engine::Transform* t = fade ? fade->transform().Find("Fade") : nullptr;
    return t && t->gameObject().activeInHierarchy();
  }
};

TEST_F(ShippedEndingTest, OutroZeroThenOutroOneThenTheMap) {
  ASSERT_TRUE(w().Module<SceneManager>().LoadNow("Outro0"));
  for (const char* next : {"Outro1", "Map"}) {
    Frames(1);
    EXPECT_FALSE(FadeShowing()) << next;
    w().RunFor(2.6f);
    EXPECT_TRUE(FadeShowing()) << next;
    w().RunFor(4.5f);
    EXPECT_EQ(Active(), next);
  }
  Frames(2);
  EXPECT_NE(MapScreenController::Instance.Get(), nullptr);
}

}  // namespace
