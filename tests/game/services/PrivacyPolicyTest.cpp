// The consent screen: what the four consent settings receive for each stored choice, the start
// notice and its tick box, acceptance, the opt-out switch, the privacy pages and the window.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/GameTypes.h"
#include "game/battle/GameModel.h"
#include "ServiceStandIns.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, RegisterGameTypes};

struct PrivacyPolicyTest : services_test::ServicesTest {
  /// The consent screen from the assets, started.
  PrivacyPolicy* Screen() {
    // Spawn steps one frame, so the screen has already started when this returns. A second call
    // replaces root, and later lookups then search the new copy.
    root = Spawn("UI/PrivacyPolicy");
    return root ? root->GetComponent<PrivacyPolicy>() : nullptr;
  }
  // Paths are relative to root, so a successful Screen() call must come first. Hidden objects are
  // found too, which lets tests look up the notice before it appears. A wrong path is reported as
  // a test failure and gives null.
  GameObject* Child(const char* path) const {
    Transform* t = root->transform().Find(path);
    EXPECT_TRUE(t) << path;
    return t ? &t->gameObject() : nullptr;
  }
  template <class T>
  T* Widget(const char* path) const {
    GameObject* go = Child(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  /// Steps the frames that 0.2 s take at the fixed frame time, and one more.
  void PastNoticeDelay() { Frames(int(PrivacyPolicy::kStartPolicyDelay * 60) + 1); }

  GameObject* root = nullptr;
};

// One stored choice, and what every service then holds. Ads run once the notice is accepted
// (without personal data while opted out); events go out only with consent.
struct ConsentCase {
  int agreed;             // "AGREED_START_POLICY"
  int optOut;             // "OPT_OUT_TOGGLE"
  // True for just one of the four combinations: agreed is 1 and optOut is 0.
  bool granted;           // what the four settings say
};

class ConsentTableTest : public PrivacyPolicyTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTableTest, StoredChoiceReachesEveryConsentSettingAndGatesEvents) {
  const ConsentCase c = GetParam();
  // Written straight to the preferences before the screen exists, so the values are applied by its
  // start and not by a click.
  Prefs::SetInt(PrivacyPolicy::AgreedStartPolicyKey, c.agreed);
  Prefs::SetInt(PrivacyPolicy::OptOutToggleKey, c.optOut);
  ASSERT_TRUE(Screen());

  EXPECT_EQ(analytics().optedOut(), !c.granted);
  EXPECT_EQ(engineAnalytics().limitUserTracking(), !c.granted);
  // Exactly one application per start; a second would mean that setting up the screen triggered
  // its own change handling.
  EXPECT_EQ(engineAnalytics().timesSet(), 1);
  // This setting runs opposite to the next one: consent given means "false" for restricting data
  // but "true" for user consent. With agreed 1 and optOut 0 the pair is "false", "true"; the other
  // three cases give "true", "false".
  EXPECT_EQ(locationAds().standIn().consent("restrict data collection"), c.granted ? "false" : "true");
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), c.granted ? "true" : "false");
  EXPECT_EQ(PrivacyPolicy::appliedConsent, c.granted);
  EXPECT_EQ(Widget<Toggle>("PolicyUI/OptOutToggle")->isOn(), c.optOut != 0) << "the switch shows the stored choice";

  // Created after the screen, so the consent settings are already in place when the ads start.
  w().CreateObject("Ads")->AddComponent<InterstitialIntegration>();
  Frames(1);
  // Depends on agreed alone. With agreed 1 and optOut 1 the ads still initialise although granted
  // is false.
  EXPECT_EQ(engineAds().isInitialized(), c.agreed == 1) << "ads start once the notice is answered";

  AnalyticsLog::Init();
  AnalyticsLog::LogEvent("Start Level");
  EXPECT_TRUE(log.Contains("LOG EVENT: Start Level")) << "the log line is written either way";
  EXPECT_EQ(analytics().sessionStarted(), c.granted);
  // Looks at sent, queued and dropped events together, so without consent an event may not even
  // wait in the service for later sending.
  EXPECT_EQ(AnyEventReachedAnalytics(), c.granted);
  if (c.granted) {
    EXPECT_EQ(analytics().sent(), (std::vector<std::string>{"Started App", "Start Level"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Choices, ConsentTableTest,
                         ::testing::Values(ConsentCase{0, 0, false},  // never accepted: no consent yet
                                           ConsentCase{0, 1, false},
                                           ConsentCase{1, 0, true},  // accepted and tracking allowed
                                           ConsentCase{1, 1, false}));

TEST_F(PrivacyPolicyTest, FirstStartShowsTheNoticeAfterADelayAndTheTickBoxDrivesTheAcceptButton) {
  PrivacyPolicy* policy = Screen();
  ASSERT_TRUE(policy);
  GameObject* notice = Child("StartPolicy");
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_FALSE(policy->IsPolicyActive());
  // The 0.2 s delay is 12 frames, so this steps 10 and the next call 3. Together with the frame
  // inside Screen() the checks fall at frames 11 and 14, on either side of the delay.
  Frames(int(PrivacyPolicy::kStartPolicyDelay * 60) - 2);
  EXPECT_FALSE(notice->activeSelf()) << "not before 0.2 s";
  Frames(3);
  ASSERT_TRUE(notice->activeSelf());
  EXPECT_TRUE(policy->IsPolicyActive()) << "the formation slots ignore presses now";

  auto* accept = Widget<Button>("StartPolicy/AcceptButton");
  auto* group = Widget<CanvasGroup>("StartPolicy/AcceptButton");
  auto* animator = Widget<Animator>("StartPolicy/AcceptButton");
  auto* box = Widget<Toggle>("StartPolicy/AgreeToggle");
  GameObject* arrowA = Child("StartPolicy/ArrowA");
  GameObject* arrowB = Child("StartPolicy/ArrowB");
  // The five signs of the tick box have to change together: one arrow replaces the other, and the
  // accept button becomes pressable, opaque and animated. Running it for unticked, ticked and
  // unticked again shows that the change also reverses.
  auto expectTicked = [&](bool ticked) {
    EXPECT_EQ(arrowA->activeSelf(), !ticked);
    EXPECT_EQ(arrowB->activeSelf(), ticked);
    EXPECT_EQ(accept->interactable, ticked);
    EXPECT_FLOAT_EQ(group->alpha, ticked ? 1.f : 0.3f);
    EXPECT_EQ(animator->enabled(), ticked);
  };
  expectTicked(false);
  accept->OnPointerClick();
  EXPECT_EQ(PrivacyPolicy::GetAgreedStartPolicy(), 0) << "a greyed button accepts nothing";
  box->OnPointerClick();  // the box's change event refreshes the notice
  expectTicked(true);
  box->OnPointerClick();
  expectTicked(false);
}

TEST_F(PrivacyPolicyTest, AcceptingStoresItAppliesConsentAndTheNextStartShowsNoNotice) {
  PrivacyPolicy* policy = Screen();
  ASSERT_TRUE(policy);
  PastNoticeDelay();
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), "false") << "no consent before acceptance";

  Widget<Toggle>("StartPolicy/AgreeToggle")->OnPointerClick();
  Widget<Button>("StartPolicy/AcceptButton")->OnPointerClick();
  EXPECT_EQ(Prefs::GetInt("AGREED_START_POLICY"), 1);
  EXPECT_FALSE(Child("StartPolicy")->activeSelf());
  EXPECT_FALSE(policy->IsPolicyActive());
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), "true");
  EXPECT_FALSE(engineAnalytics().limitUserTracking());
  EXPECT_FALSE(analytics().optedOut());

  // Only the screen goes away; the preferences stay, so the new copy finds the stored acceptance.
  w().Destroy(root);
  Frames(1);
  ASSERT_TRUE(Screen());
  PastNoticeDelay();
  EXPECT_FALSE(Child("StartPolicy")->activeSelf());
}

TEST_F(PrivacyPolicyTest, AcceptingCallsAcceptedWithoutTheTickBoxIsRefused) {
  PrivacyPolicy* policy = Screen();
  ASSERT_TRUE(policy);
  PastNoticeDelay();
  // Calls the handler by name and so bypasses the greyed button. The refusal must therefore come
  // from the handler's own check of the tick box.
  policy->CallMethod(engine::MethodIdOf("OnClickAcceptStartPolicy"));
  EXPECT_EQ(PrivacyPolicy::GetAgreedStartPolicy(), 0);
  EXPECT_TRUE(Child("StartPolicy")->activeSelf());
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), "false");
  EXPECT_TRUE(log.Contains("agreement is not ticked"));
}

// Acceptance always brings the unit selection back; the placement hint follows only where the
// scene has one, and only until it is finished.
struct AcceptCase {
  bool tutorial;
  bool tutorialFinished;
  // Read only when tutorial is true; without a tutorial there is no hint object to check.
  bool hintShown;
};

class AcceptanceTest : public PrivacyPolicyTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(AcceptanceTest, UnitSelectionComesBackAndTheHintFollowsWhereThereIsOne) {
  const AcceptCase c = GetParam();
  GameModel::SetPlaceTutorialFinished(c.tutorialFinished);
  GameObject* units = w().CreateObject("UnitsSelect");
  GameObject* hint = nullptr;
  if (c.tutorial) {
    GameObject* tutorialRoot = Spawn("UI/PlaceTutorial");
    ASSERT_TRUE(tutorialRoot);
    hint = &tutorialRoot->transform().Find("Visuals")->gameObject();
    EXPECT_FALSE(hint->activeSelf()) << "hidden at start";
  }
  PrivacyPolicy* policy = Screen();
  ASSERT_TRUE(policy);
  // Assigned after the start but before the delay runs out, since the notice hides this object
  // when it appears.
  policy->_unitsSelect = units;
  PastNoticeDelay();
  EXPECT_FALSE(units->activeSelf()) << "hidden while the notice shows";

  Widget<Toggle>("StartPolicy/AgreeToggle")->SetIsOn(true);
  policy->OnClickAcceptStartPolicy();
  EXPECT_TRUE(units->activeSelf());
  // The hint is due 1 s after acceptance. 55 frames are about 0.92 s, and the 6 that follow make
  // 61, about 1.02 s.
  Frames(55);
  if (hint) {
    EXPECT_FALSE(hint->activeSelf()) << "not before 1 s";
    Frames(6);
    EXPECT_EQ(hint->activeSelf(), c.hintShown);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, AcceptanceTest,
                         ::testing::Values(AcceptCase{false, false, false}, AcceptCase{true, false, true},
                                           AcceptCase{true, true, false}));

TEST_F(PrivacyPolicyTest, OptOutSwitchIsStoredAppliedAndShownAgainNextStart) {
  PrivacyPolicy::SetAgreedStartPolicy(1);
  ASSERT_TRUE(Screen());
  root->GetComponent<PrivacyPolicy>()->ActivatePolicyGUI();
  auto* optOut = Widget<Toggle>("PolicyUI/OptOutToggle");
  optOut->OnPointerClick();
  EXPECT_EQ(Prefs::GetInt("OPT_OUT_TOGGLE"), 1);
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), "false");
  EXPECT_TRUE(analytics().optedOut());
  AnalyticsLog::LogEvent("Start Level");
  EXPECT_FALSE(AnyEventReachedAnalytics());

  w().Destroy(root);
  Frames(1);
  Services::Reset();
  ASSERT_TRUE(Screen());
  EXPECT_TRUE(Widget<Toggle>("PolicyUI/OptOutToggle")->isOn());
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), "false");
  root->GetComponent<PrivacyPolicy>()->ActivatePolicyGUI();

  Widget<Toggle>("PolicyUI/OptOutToggle")->OnPointerClick();
  EXPECT_EQ(Prefs::GetInt("OPT_OUT_TOGGLE"), 0);
  EXPECT_EQ(preloadAds().standIn().consent("user consent"), "true");
  // Showing the stored opt-out sets the switch during the start. If that raised its change event,
  // a third call would appear here.
  EXPECT_EQ(locationAds().standIn().calls().size(), 2u) << "once at start, once on the change: no echo from the switch";
}

TEST_F(PrivacyPolicyTest, InTheEditorNoConsentReachesAServiceButTheChoiceIsStillKept) {
  // Must be set before the screen starts, because the start itself applies consent.
  platform->editor = true;
  PrivacyPolicy::SetAgreedStartPolicy(1);
  ASSERT_TRUE(Screen());
  root->GetComponent<PrivacyPolicy>()->ActivatePolicyGUI();
  Widget<Toggle>("PolicyUI/OptOutToggle")->OnPointerClick();
  EXPECT_EQ(Prefs::GetInt("OPT_OUT_TOGGLE"), 1);
  EXPECT_TRUE(Widget<Toggle>("PolicyUI/OptOutToggle")->isOn());
  EXPECT_EQ(engineAnalytics().timesSet(), 0);
  // Checks that no value was ever received, which differs from the stored text "false" that a
  // refusal leaves in the other tests.
  EXPECT_FALSE(preloadAds().standIn().consent("user consent"));
  EXPECT_FALSE(locationAds().standIn().consent("restrict data collection"));
  // The choice is now opted out, so true here would mean that it had reached the service.
  EXPECT_FALSE(analytics().optedOut());
}

TEST_F(PrivacyPolicyTest, EachPageButtonOpensItsAddressAndBadOrMissingOnesNothing) {
  PrivacyPolicy* policy = Screen();
  ASSERT_TRUE(policy);
  // Pairs a handler's name with a pointer to the address field it should open, so a handler wired
  // to another page's field fails the comparison.
  const std::pair<const char*, std::string PrivacyPolicy::*> pages[] = {
      {"OnButtonLinks", &PrivacyPolicy::gamePrivacyPolicyUrl},
      {"ButtonStorePrivacyPolicy", &PrivacyPolicy::storePrivacyPolicyUrl},
      {"ButtonEngineAdsPrivacyPolicy", &PrivacyPolicy::engineAdsPrivacyPolicyUrl},
      {"ButtonPreloadNetworkPrivacyPolicy", &PrivacyPolicy::preloadNetworkPrivacyPolicyUrl},
      {"ButtonLocationNetworkPrivacyPolicy", &PrivacyPolicy::locationNetworkPrivacyPolicyUrl},
      {"ButtonAnalyticsPrivacyPolicy", &PrivacyPolicy::analyticsOptOutUrl},
      {"ButtonExtraNetworkPrivacyPolicy", &PrivacyPolicy::extraNetworkPrivacyPolicyUrl},
  };
  for (const auto& [method, url] : pages) {
    platform->openedUrls.clear();
    ASSERT_TRUE(policy->CallMethod(engine::MethodIdOf(method))) << method;
    ASSERT_EQ(platform->openedUrls.size(), 1u) << method;
    EXPECT_EQ(platform->openedUrls[0], policy->*url) << method;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(platform->openedUrls[0].rfind("https://", 0), 0u) << method << ": the assets hold web addresses";
    for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd"}) {
      platform->openedUrls.clear();
      // Overwrites the address that came from the assets, so the check of the good address has to
      // run first. The empty text is the case that leaves the "no address set" line checked at the
      // end.
      policy->*url = bad;
      policy->CallMethod(engine::MethodIdOf(method));
      EXPECT_TRUE(platform->openedUrls.empty()) << method << " opened '" << bad << "'";
    }
  }
  EXPECT_TRUE(log.Contains("no address set"));
}

TEST_F(PrivacyPolicyTest, WindowBannerAgreementAndQuit) {
  PrivacyPolicy::SetAgreedStartPolicy(1);
  PrivacyPolicy* policy = Screen();
  ASSERT_TRUE(policy);
  GameObject* banner = Child("Banner");
  // Switched on by hand so that opening the window has a banner to hide and closing it has one to
  // bring back.
  banner->SetActive(true);
  policy->ActivatePolicyGUI();
  EXPECT_TRUE(policy->IsUIActive());
  EXPECT_TRUE(policy->IsPolicyActive());
  EXPECT_FALSE(banner->activeSelf());
  policy->ClosePolicyGUI();
  EXPECT_FALSE(policy->IsPolicyActive());
  EXPECT_TRUE(banner->activeSelf());
  policy->ClosePolicyBannerGUI();
  EXPECT_FALSE(banner->activeSelf());

  policy->AgreePolicy();
  EXPECT_EQ(Prefs::GetInt("AGREED_POLICY"), 1);
  // Agreeing also requests a scene load. No frames are stepped after this, so the same screen is
  // still used for the remaining checks.
  EXPECT_TRUE(w().Module<SceneManager>().loadPending());
  PrivacyPolicy::AgreePolicyReset();
  // The default of -1 tells a stored 0 from a missing key: the reset has to write 0, not remove
  // the entry.
  EXPECT_EQ(Prefs::GetInt("AGREED_POLICY", -1), 0);
  policy->ActivatePolicyGUI();
  Widget<Button>("PolicyUI/QuitButton")->OnPointerClick();
  EXPECT_EQ(platform->quitCount, 1);
}

}  // namespace
