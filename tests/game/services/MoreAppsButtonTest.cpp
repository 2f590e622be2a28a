// The cross-promotion button: when a scene start shows it (start number, level, random value),
// which app it shows and opens, and the data that hides it.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/battle/GameModel.h"
#include "game/services/MoreAppsButton.h"
#include "ServiceStandIns.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, RegisterGameTypes};

struct MoreAppsButtonTest : services_test::ServicesTest {
  MoreAppsButtonTest() {
    auto s = std::make_unique<ScriptedRandom>();
    script = s.get();
    w().SetRandom(std::move(s));
    // Consent given and the session started, so a press's event is sent.
    PrivacyPolicy::SetAgreedStartPolicy(1);
    AnalyticsLog::Init();
  }

  /// The button from the assets, as the `start`-th start of the process.
  MoreAppsButton* StartAs(int start) {
    MoreAppsButton::_levelLoadCounter = start - 1;
    root = Spawn("UI/MoreAppsButton");
    return root ? root->GetComponent<MoreAppsButton>() : nullptr;
  }

  ScriptedRandom* script = nullptr;
  GameObject* root = nullptr;
};

struct ShowCase {
  const char* name;
  int start;             // which start of the process
  int level;             // stored level
  float random;          // the scripted value in [0, 1]
  bool shown;
  bool drawn;            // whether the random value was drawn at all
};

class MoreAppsShowTest : public MoreAppsButtonTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(MoreAppsShowTest, ShowsOnlyFromTheFourthStartAtLevelFiveInFortyPercent) {
  const ShowCase c = GetParam();
  GameModel::SetLevel(c.level);
  script->Real(c.random).Int(1);
  MoreAppsButton* button = StartAs(c.start);
  ASSERT_TRUE(button);
  EXPECT_EQ(root->activeSelf(), c.shown);
  EXPECT_EQ(MoreAppsButton::_levelLoadCounter, c.start);
  EXPECT_EQ(MoreAppsButton::Instance.Get(), button) << "the last button to start, shown or not";
  EXPECT_EQ(script->remaining(), c.shown ? 0u : (c.drawn ? 1u : 2u));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, MoreAppsShowTest,
    ::testing::Values(ShowCase{"FirstStart", 1, 20, 1.f, false, false},
                      ShowCase{"ThirdStart", 3, 20, 1.f, false, false},
                      ShowCase{"FourthStartLevel4", 4, 4, 1.f, false, false},
                      ShowCase{"FourthStartLevel5", 4, 5, 0.61f, true, true},
                      ShowCase{"RandomAtTheLine", 4, 5, 0.6f, false, true},
                      ShowCase{"RandomLow", 9, 30, 0.f, false, true},
                      ShowCase{"RandomTop", 9, 70, 1.f, true, true}),
    [](const ::testing::TestParamInfo<ShowCase>& p) { return std::string(p.param.name); });

TEST_F(MoreAppsButtonTest, EachPictureOpensAndLogsItsOwnPage) {
  GameModel::SetLevel(10);
  for (int index = 0; index < 3; ++index) {
    script->Real(0.9f).Int(index);
    MoreAppsButton* button = StartAs(4 + index);
    ASSERT_TRUE(button);
    ASSERT_TRUE(root->activeSelf());
    EXPECT_EQ(button->selectedIndex, index);
    EXPECT_EQ(root->transform().Find("Button")->gameObject().GetComponent<Image>()->sprite, button->_sprites[index]);

    platform->openedUrls.clear();
    root->transform().Find("Button")->gameObject().GetComponent<Button>()->OnPointerClick();
    ASSERT_EQ(platform->openedUrls.size(), 1u);
    EXPECT_EQ(platform->openedUrls[0], button->_urls[index]);
    EXPECT_TRUE(log.Contains("LOG EVENT: OPEN MOREAPPS " + button->_urls[index]));
    ASSERT_FALSE(analytics().sent().empty());
    EXPECT_EQ(analytics().sent().back(), "OPEN MOREAPPS " + button->_urls[index]);
    w().Destroy(root);
    Frames(1);
  }
}

// Broken scene data: a picture without its page hides the button; an address that is missing or
// not a web address is never opened, and nothing is logged as opened.
TEST_F(MoreAppsButtonTest, PicturesWithoutPagesHideItAndBadAddressesAreNeverOpened) {
  GameModel::SetLevel(10);
  struct Data {
    std::vector<std::string> sprites, urls;
    bool shown;
  };
  const Data table[] = {
      {{}, {}, false},
      {{"A", "B"}, {"https://a.example"}, false},
      {{"A"}, {"https://a.example", "https://b.example"}, true},
  };
  for (const Data& d : table) {
    MoreAppsButton::_levelLoadCounter = 5;
    script->Real(0.9f).Int(0);
    auto* button = w().CreateObject("MoreApps")->AddComponent<MoreAppsButton>();
    button->_sprites = d.sprites;
    button->_urls = d.urls;
    Frames(1);
    EXPECT_EQ(button->gameObject().activeSelf(), d.shown) << d.sprites.size() << " pictures, " << d.urls.size() << " pages";
  }

  for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd", "market://details"}) {
    MoreAppsButton::_levelLoadCounter = 5;
    script->Real(0.9f).Int(0);
    auto* button = w().CreateObject("MoreApps")->AddComponent<MoreAppsButton>();
    button->_sprites = {"A"};
    button->_urls = {bad};
    Frames(1);
    ASSERT_TRUE(button->gameObject().activeSelf());
    platform->openedUrls.clear();
    log.Clear();
    button->OnPressMoreApps();
    EXPECT_TRUE(platform->openedUrls.empty()) << "opened '" << bad << "'";
    EXPECT_FALSE(log.Contains("OPEN MOREAPPS")) << bad;
  }
}

}  // namespace
