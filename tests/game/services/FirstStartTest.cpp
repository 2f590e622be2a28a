// The first start of a fresh preference store, played on the army battle scene: the consent
// notice shows, nothing is tracked before acceptance, acceptance applies consent and brings the
// unit selection back, and an opted-out player's events never reach the analytics service.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/GameTypes.h"
#include "game/battle/GameController.h"
#include "game/battle/GameModel.h"
#include "ServiceStandIns.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, RegisterGameTypes};

struct FirstStartTest : services_test::ServicesTest {
  FirstStartTest() {
    // A colour chosen earlier in this process, so the battle does not detour to the selection.
    GameModel::uiPanelColor = Color{0.8f, 0.1f, 0.1f, 1};
  }
  ~FirstStartTest() override {
    Time::SetTimeScale(1);
  }
  void LoadBattle() {
    ASSERT_TRUE(w().Module<SceneManager>().LoadNow("Game"));
    Frames(1);
  }
  static GameObject* Find(const char* path) {
    PrivacyPolicy* policy = PrivacyPolicy::Instance.Get();
    Transform* t = policy ? policy->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  GameObject* UnitsSelect() { return ScenePath("BattleHud", "GameUI/UnitsSelect"); }
  GameObject* ScenePath(const char* root, const char* path) {
    GameObject* r = w().Find(root);
    Transform* t = r ? r->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
};

TEST_F(FirstStartTest, NoticeShowsNothingIsTrackedUntilAcceptanceAndAcceptanceBringsUnitSelection) {
  LoadBattle();
  ASSERT_TRUE(PrivacyPolicy::Instance.Get()) << "the battle scene has the consent screen";
  ASSERT_TRUE(UnitsSelect());
  ASSERT_TRUE(log.Contains("LOG EVENT: Start Level")) << "the battle started and logged";
  Frames(12);  // 0.2 s
  GameObject* notice = Find("StartPolicy");
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->activeInHierarchy());
  EXPECT_FALSE(UnitsSelect()->activeSelf()) << "the notice hides the unit selection";

  // Before acceptance: every consent setting says no, and nothing reached the analytics service.
  EXPECT_FALSE(AnyEventReachedAnalytics());
  EXPECT_FALSE(analytics().sessionStarted());
  EXPECT_TRUE(analytics().optedOut());
  EXPECT_TRUE(engineAnalytics().limitUserTracking());
  EXPECT_EQ(locationAds().standIn().consent("restrict data collection"), "true");
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), "false");

  Find("StartPolicy/AgreeToggle")->GetComponent<Toggle>()->OnPointerClick();
  Find("StartPolicy/AcceptButton")->GetComponent<Button>()->OnPointerClick();
  EXPECT_EQ(Prefs::GetInt(PrivacyPolicy::AgreedStartPolicyKey), 1);
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_TRUE(UnitsSelect()->activeSelf());
  EXPECT_FALSE(analytics().optedOut());
  EXPECT_FALSE(engineAnalytics().limitUserTracking());
  EXPECT_EQ(locationAds().standIn().consent("restrict data collection"), "false");
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), "true");

  Frames(61);
  GameObject* hint = ScenePath("PlaceTutorial", "Visuals");
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->activeSelf()) << "the placement hint follows acceptance";

  // The next battle start opens the session and its events go out.
  SceneManager::LoadScene("Game");
  Frames(2);
  EXPECT_TRUE(analytics().sessionStarted());
  EXPECT_EQ(analytics().sent(), (std::vector<std::string>{"Started App", "Start Level"}));
  EXPECT_FALSE(Find("StartPolicy")->activeSelf()) << "accepted once, never asked again";
}

TEST_F(FirstStartTest, OptedOutPlayersEventsNeverReachTheAnalyticsService) {
  Prefs::SetInt(PrivacyPolicy::AgreedStartPolicyKey, 1);
  LoadBattle();
  PrivacyPolicy* policy = PrivacyPolicy::Instance.Get();
  ASSERT_TRUE(policy);
  policy->ActivatePolicyGUI();
  Find("PolicyUI/OptOutToggle")->GetComponent<Toggle>()->OnPointerClick();
  ASSERT_EQ(Prefs::GetInt(PrivacyPolicy::OptOutToggleKey), 1);

  // From here on: another process start with the same store.
  Services::Reset();
  AnalyticsLog::ResetStatics();
  GameController::ResetStatics();
  SceneManager::LoadScene("Game");
  Frames(2);
  AnalyticsLog::LogEvent("Completed 0_0");
  EXPECT_TRUE(log.Contains("LOG EVENT: Start App"));
  EXPECT_TRUE(log.Contains("LOG EVENT: Completed 0_0"));
  EXPECT_FALSE(AnyEventReachedAnalytics());
  EXPECT_FALSE(analytics().sessionStarted());
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), "false");
}

}  // namespace
