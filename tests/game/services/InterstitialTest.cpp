// Interstitial ads: the gates before any service starts (editor, date, level, consent), the
// every-third request, the order of the three services with scripted answers, and the credentials.
#include <gtest/gtest.h>

#include <map>

#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "game/GameTypes.h"
#include "game/battle/GameModel.h"
#include "ServiceStandIns.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, RegisterGameTypes};

struct InterstitialTest : services_test::ServicesTest {
  InterstitialTest() {
    platform->today = {2024, 3, 1};
    PrivacyPolicy::SetAgreedStartPolicy(1);
    GameModel::SetLevel(5);
  }
  /// A scene start: a fresh component on a fresh object, started.
  void SceneStart() {
    w().CreateObject("Ads")->AddComponent<InterstitialIntegration>();
    Frames(1);
  }
  /// A battle end, then the next scene start.
  void BattleEndAndStart() {
    // The flag is static and has to be set before the new component starts, because that start
    // reads it and uses it up.
    InterstitialIntegration::AllowShowInterstitial = true;
    SceneStart();
  }
  static bool AnyStarted() {
    return engineAds().isInitialized() || locationAds().isInitialized() || preloadAds().isInitialized();
  }
  // Counts successful shows only: a show call recorded as "not ready" is left out, so asking a
  // service that has no ad does not count.
  static int Shows(StandInAdCore& core) {
    int n = 0;
    for (const auto& call : core.calls()) n += call.rfind("show ", 0) == 0 && call.find("not ready") == std::string::npos;
    return n;
  }
};

// One setup and whether the services should start with it. Level and consent replace the values
// set by the fixture.
struct GateCase {
  const char* name;
  bool editor;
  LocalDate today;
  int level;
  int agreed;
  bool started;
};

class AdGateTest : public InterstitialTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdGateTest, ServicesStartOnlyPastEveryGate) {
  const GateCase c = GetParam();
  platform->editor = c.editor;
  platform->today = c.today;
  GameModel::SetLevel(c.level);
  PrivacyPolicy::SetAgreedStartPolicy(c.agreed);
  BattleEndAndStart();
  EXPECT_EQ(InterstitialIntegration::adsInitialized, c.started);
  EXPECT_EQ(engineAds().isInitialized(), c.started);
  EXPECT_EQ(locationAds().isInitialized(), c.started);
  EXPECT_EQ(preloadAds().isInitialized(), c.started);
  EXPECT_EQ(locationAds().standIn().IsReady(kDefaultAdLocation), c.started) << "cached at start";
  EXPECT_EQ(preloadAds().standIn().IsReady(DesktopPreloadAds::kPlacement), c.started) << "preloaded at start";
  // A start that stops early leaves the battle end for a later start; one that goes on uses it.
  EXPECT_EQ(InterstitialIntegration::AllowShowInterstitial, !c.started);
  // The battle end becomes the first request in the same start that opens the services, so the
  // counter is already 1. Behind a closed gate nothing is counted.
  EXPECT_EQ(InterstitialIntegration::showRequestCounter, c.started ? 1 : 0);
  EXPECT_EQ(log.Contains("ADS inited Quorvane Store"), c.started);
}

// Each row differs from "Open" in one value, so a failure points to one gate. The dates show that
// neither January nor 2019 alone closes it, and the levels put the edge between 70 and 71. The row
// name becomes part of the test name and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Gates, AdGateTest,
    ::testing::Values(GateCase{"Open", false, {2024, 3, 1}, 5, 1, true},
                      GateCase{"Editor", true, {2024, 3, 1}, 5, 1, false},
                      GateCase{"January2019", false, {2019, 1, 15}, 5, 1, false},
                      GateCase{"February2019", false, {2019, 2, 1}, 5, 1, true},
                      GateCase{"January2020", false, {2020, 1, 15}, 5, 1, true},
                      GateCase{"Level70", false, {2024, 3, 1}, 70, 1, true},
                      GateCase{"Level71", false, {2024, 3, 1}, 71, 1, false},
                      GateCase{"NoticeNotAccepted", false, {2024, 3, 1}, 5, 0, false}),
    [](const ::testing::TestParamInfo<GateCase>& p) { return std::string(p.param.name); });

// Which services have an ad at the third request, and which one shows it.
struct FillCase {
  const char* name;
  bool engine, preload, location;
  const char* shows;  // "engine", "preload", "location" or "none"
};

class AdOrderTest : public InterstitialTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AdOrderTest, EveryThirdRequestShowsThroughTheFirstServiceWithAnAd) {
  const FillCase c = GetParam();
  // Set before the first start, because the location and preload services fetch their ads while
  // starting.
  engineAds().standIn().noFill = !c.engine;
  preloadAds().standIn().noFill = !c.preload;
  locationAds().standIn().noFill = !c.location;

  // These two requests raise the counter to 1 and 2 and are turned down without any service being
  // asked to show. The third one shows and puts the counter back to 0.
  BattleEndAndStart();
  BattleEndAndStart();
  EXPECT_EQ(log.Count("ADS Don't display Interstitial"), 2);
  EXPECT_EQ(Shows(engineAds().standIn()) + Shows(preloadAds().standIn()) + Shows(locationAds().standIn()), 0);
  EXPECT_FALSE(InterstitialIntegration::ShowingInterstitial);

  BattleEndAndStart();
  EXPECT_EQ(log.Count("ADS ShowInterstialGameOverSurvival"), 1);
  // Both cache states are logged whichever service wins, even when the engine's own ad is shown.
  EXPECT_TRUE(log.Contains(std::string("ADS hasCachedLocationNetwork = ") + (c.location ? "True" : "False")));
  EXPECT_TRUE(log.Contains(std::string("ADS hasCachedPreloadNetwork = ") + (c.preload ? "True" : "False")));
  const std::string shows = c.shows;
  EXPECT_EQ(Shows(engineAds().standIn()), shows == "engine" ? 1 : 0);
  EXPECT_EQ(Shows(preloadAds().standIn()), shows == "preload" ? 1 : 0);
  EXPECT_EQ(Shows(locationAds().standIn()), shows == "location" ? 1 : 0);
  EXPECT_EQ(InterstitialIntegration::ShowingInterstitial, shows != "none") << "set only when a show call was made";
  EXPECT_EQ(InterstitialIntegration::showRequestCounter, 0) << "the third request is used up either way";
  if (shows == "preload") {
    EXPECT_TRUE(log.Contains("ADS Show Quorvane Store PreloadNetwork ad!"));
  }
  if (shows == "location") {
    EXPECT_TRUE(log.Contains("ADS Show Quorvane Store LocationNetworkAndroid!"));
  }

  BattleEndAndStart();
  EXPECT_EQ(log.Count("ADS Don't display Interstitial"), 3) << "the count starts over";
}

// Each row takes away the ad of the service that won the row before, which walks down the order
// engine, preload, location. In "NoEngineAd" the location service has an ad too, yet preload comes
// first.
INSTANTIATE_TEST_SUITE_P(Fills, AdOrderTest,
                         ::testing::Values(FillCase{"All", true, true, true, "engine"},
                                           FillCase{"NoEngineAd", false, true, true, "preload"},
                                           FillCase{"OnlyCached", false, false, true, "location"},
                                           FillCase{"NoAdAnywhere", false, false, false, "none"}),
                         [](const ::testing::TestParamInfo<FillCase>& p) { return std::string(p.param.name); });

// The first start opens the services but makes no request, since no battle has ended. The flag is
// a bool, so setting it twice before the next start still gives a counter of 1, not 2.
TEST_F(InterstitialTest, StartsWithoutABattleEndAndSeveralEndsAreOneRequest) {
  SceneStart();
  EXPECT_TRUE(log.Contains("ADS ReturnedFromGame = False"));
  EXPECT_EQ(InterstitialIntegration::showRequestCounter, 0);
  InterstitialIntegration::AllowShowInterstitial = true;
  InterstitialIntegration::AllowShowInterstitial = true;
  SceneStart();
  EXPECT_TRUE(log.Contains("ADS ReturnedFromGame = True"));
  EXPECT_EQ(InterstitialIntegration::showRequestCounter, 1);
  EXPECT_EQ(log.Count("ADS inited "), 1) << "started once a process";
}

// The level is a gate for starting the services, not for showing: a process that began at 70 goes
// on with its ads at 71, and its third request is shown. The gate table has the opposite case,
// where a process that begins at 71 gets no services.
TEST_F(InterstitialTest, ALevelPast70ReachedDuringTheProcessKeepsTheAds) {
  GameModel::SetLevel(70);
  SceneStart();
  GameModel::SetLevel(71);
  for (int i = 0; i < 3; ++i) BattleEndAndStart();
  EXPECT_EQ(Shows(engineAds().standIn()), 1);
}

// No PrivacyPolicy component is created here, so the stored opt-out has to be applied by the ad
// start itself. The position in the recorded calls matters: consent must be entry 0 and the
// initialize call entry 1.
TEST_F(InterstitialTest, ConsentIsAppliedBeforeAnyServiceStartsEvenWithoutTheConsentScreen) {
  PrivacyPolicy::SetOptOut(1);
  SceneStart();
  ASSERT_GE(locationAds().standIn().calls().size(), 2u);
  EXPECT_EQ(locationAds().standIn().calls()[0], "consent restrict data collection=true");
  EXPECT_EQ(locationAds().standIn().calls()[1].rfind("initialize", 0), 0u);
  EXPECT_EQ(preloadAds().standIn().calls()[0], "consent user consent=false");
  EXPECT_TRUE(engineAnalytics().limitUserTracking());
  SceneStart();
  EXPECT_EQ(engineAnalytics().timesSet(), 1) << "applied once while the choice stays the same";
}

// The request is made directly, without a scene start, so it has to check the gates itself and
// return before counting. The second half does the same for the date, on the last closed day: the
// gate table has 1 February 2019 open.
TEST_F(InterstitialTest, InTheEditorARequestReturnsAtOnce) {
  platform->editor = true;
  InterstitialIntegration::ShowInterstial();
  EXPECT_EQ(InterstitialIntegration::showRequestCounter, 0);
  platform->editor = false;
  platform->today = {2019, 1, 31};
  InterstitialIntegration::ShowInterstial();
  EXPECT_EQ(InterstitialIntegration::showRequestCounter, 0);
}

TEST_F(InterstitialTest, SceneButtonsReachTheNetworkOnlyOnceTheServicesRun) {
  auto* ads = w().CreateObject("Buttons")->AddComponent<InterstitialIntegration>();
  // Consent is withdrawn after the component is added but before the frame that starts it, so this
  // start stops at the gate and the buttons find no running service.
  PrivacyPolicy::SetAgreedStartPolicy(0);
  Frames(1);
  ads->CacheInterstitialLocationNetwork();
  ads->ShowInterstitialLocationNetwork1();
  EXPECT_TRUE(locationAds().standIn().calls().empty());
  PrivacyPolicy::SetAgreedStartPolicy(1);
  // Another component starts the services, and the first one's buttons work from then on because
  // the started state is shared. Showing uses up the cached ad, so the button to cache has to
  // fetch a new one.
  SceneStart();
  ads->ShowInterstitialLocationNetwork1();
  EXPECT_EQ(Shows(locationAds().standIn()), 1);
  EXPECT_FALSE(locationAds().HasInterstitial(kDefaultAdLocation));
  ads->CacheInterstitialLocationNetwork();
  EXPECT_TRUE(locationAds().HasInterstitial(kDefaultAdLocation));
}

TEST_F(InterstitialTest, CredentialsComeFromTheBuildSettingsAndNeverReachTheLog) {
  SceneStart();
  SceneStart();
  EXPECT_EQ(log.Count("ADS no ad credentials in this build"), 1) << "said once";

  Reset();  // a new process
  log.Clear();
  const std::string fake = "FAKE-AD-SECRET-31415";
  // The lambda holds a reference to the local string, so the source is cleared again before the
  // test ends. The credentials are read during the start and are still present after that.
  ServiceCredentials::SetSource([&](std::string_view) -> std::optional<std::string> { return fake; });
  SceneStart();
  ServiceCredentials::SetSource(nullptr);
  EXPECT_TRUE(InterstitialIntegration::adServiceGameId.present());
  EXPECT_TRUE(InterstitialIntegration::preloadNetworkSdkKey.present());
  // Searches for the beginning of the value only, so a shortened copy in the log would be found
  // too. The log may say that a credential is set, but not what it is.
  EXPECT_EQ(log.Count("FAKE-AD-SECRET"), 0);
  EXPECT_TRUE(log.Contains("ADS location: initialize (app id set, app signature set)"));
}

}  // namespace
