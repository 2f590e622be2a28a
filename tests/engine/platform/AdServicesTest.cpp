// The desktop ad stand-ins, run through one table of the three services: ready, show, used up,
// the order they insist on, and what they log. Plus the facade that hands them to the game.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/DesktopAdServices.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/Services.h"
#include "engine/EngineTypes.h"
#include "support/TypesRegistration.h"

static testing_support::TypesRegistration reg{engine::RegisterPlatformTypes};

namespace {

using engine::Secret;

// One service seen through the calls they share. `load` is empty for the engine's service, which
// fetches its ad by itself.
struct Network {
  std::string name;
  std::string placement;
  std::function<void()> initialize;
  std::function<void()> load;
  std::function<bool()> ready;
  std::function<bool()> show;
  // Points into the object that owner holds, so it must not outlive the Network and its closures.
  engine::StandInAdCore* core;
  // Typed as void so one field can hold any of the three service types; the shared_ptr still
  // remembers the right deleter.
  std::shared_ptr<void> owner;
};

// The values are positional and must follow the field order of Network. Each closure captures the
// shared_ptr by value, so copies of a Network all act on the same service.
Network MakeEngine() {
  auto s = std::make_shared<engine::DesktopEngineAds>();
  return {"engine", engine::DesktopEngineAds::kPlacement,
          [s] { s->Initialize(Secret("id"), false); }, {},
          [s] { return s->IsReady(); }, [s] { return s->Show(); }, &s->standIn(), s};
}
Network MakeLocation() {
  auto s = std::make_shared<engine::DesktopLocationAds>();
  // Copied into each closure that needs it, because they run after this function has returned.
  const std::string at = engine::kDefaultAdLocation;
  return {"location", at,
          [s] { s->Initialize(Secret("id"), Secret("signature")); },
          [s, at] { s->CacheInterstitial(at); },
          [s, at] { return s->HasInterstitial(at); }, [s, at] { return s->ShowInterstitial(at); },
          &s->standIn(), s};
}
Network MakePreload() {
  auto s = std::make_shared<engine::DesktopPreloadAds>();
  return {"preload", engine::DesktopPreloadAds::kPlacement,
          [s] { s->Initialize(Secret("key")); }, [s] { s->PreloadInterstitial(); },
          [s] { return s->IsInterstitialReady(); }, [s] { return s->ShowInterstitial(); },
          &s->standIn(), s};
}

// The parameter is a factory and not a finished Network, so each test starts with a fresh service
// that no earlier test has initialized.
class AdStandInTest : public ::testing::TestWithParam<Network (*)()> {
 protected:
  AdStandInTest() : n(GetParam()()) {}
  void Load() {
    if (n.load) n.load();
  }
  // Declared before n, so capturing starts before the service is built and ends after it is gone.
  engine::LogCapture log;
  Network n;
};

TEST_P(AdStandInTest, LoadedAdIsReadyUntilShownOnce) {
  n.initialize();
  // Without a load closure the ad must already be there after initialize; with one, nothing is
  // ready until Load runs.
  EXPECT_EQ(n.ready(), !n.load);
  Load();
  EXPECT_TRUE(n.ready());
  EXPECT_TRUE(n.show());
  const bool refills = !n.load;  // the engine's service fetches the next ad by itself
  EXPECT_EQ(n.ready(), refills);
  EXPECT_EQ(n.show(), refills);

  const std::string p = n.placement;
  // The refilling service ends with a sixth entry, the load that follows its second show. The
  // others stop at four, where the second show is recorded as refused.
  const std::vector<std::string> expected =
      refills ? std::vector<std::string>{"initialize", "load " + p, "show " + p, "load " + p, "show " + p, "load " + p}
              : std::vector<std::string>{"initialize", "load " + p, "show " + p, "show " + p + ": not ready"};
  ASSERT_EQ(n.core->calls().size(), expected.size());
  // rfind with position 0 is a prefix test, since an entry may go on with details such as the
  // state of the keys. The size assertion above keeps the index within calls().
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(n.core->calls()[i].rfind(expected[i], 0), 0u) << i;
  ASSERT_EQ(log.lines().size(), expected.size());
  for (const auto& line : log.lines()) EXPECT_EQ(line.rfind("ADS " + n.name + ": ", 0), 0u) << line;
}

TEST_P(AdStandInTest, NothingLoadsBeforeInitializeOrWithoutFill) {
  Load();
  EXPECT_FALSE(n.ready());
  EXPECT_FALSE(n.show());
  // Must be set before initialize, because the engine's service asks for its first ad there and
  // would otherwise get one.
  n.core->noFill = true;
  n.initialize();
  Load();
  EXPECT_FALSE(n.ready());
  n.core->noFill = false;
  n.initialize();  // a second initialize changes nothing
  // Only services with a load closure can be asked again here, so recovery after no fill, and the
  // early load refused before initialize, are checked for them alone.
  if (n.load) {
    Load();
    EXPECT_TRUE(n.ready());
    EXPECT_TRUE(log.Contains("load " + n.placement + ": not initialized"));
  }
  EXPECT_TRUE(log.Contains("load " + n.placement + ": no fill"));
  EXPECT_TRUE(log.Contains("initialize again ignored"));
}

// Builds a throwaway service just to read its name. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
std::string NetworkName(const ::testing::TestParamInfo<Network (*)()>& p) { return p.param().name; }

INSTANTIATE_TEST_SUITE_P(Networks, AdStandInTest, ::testing::Values(&MakeEngine, &MakeLocation, &MakePreload),
                         NetworkName);

TEST(EngineAdsTest, TestModeIsTheFirstInitializeOnes) {
  engine::LogCapture log;
  engine::DesktopEngineAds ads;
  ads.Initialize(Secret(), true);
  ads.Initialize(Secret(), false);
  EXPECT_TRUE(ads.testMode());
  EXPECT_TRUE(log.Contains("ADS engine: initialize (game id missing, test mode on)"));
}

TEST(AdConsentTest, EachNetworkKeepsItsLastConsentInItsOwnForm) {
  engine::LogCapture log;
  engine::DesktopLocationAds location;
  engine::DesktopPreloadAds preload;
  engine::DesktopEngineAnalytics engineAnalytics;
  // Nothing recorded yet is different from a recorded "false", which is what the later check
  // expects.
  EXPECT_FALSE(location.standIn().consent("restrict data collection"));
  location.SetRestrictDataCollection(true);
  location.SetRestrictDataCollection(false);
  preload.SetUserConsent("false");
  engineAnalytics.SetLimitUserTracking(true);
  EXPECT_EQ(location.standIn().consent("restrict data collection"), "false");
  EXPECT_EQ(preload.standIn().consent("user consent"), "false");
  EXPECT_TRUE(engineAnalytics.limitUserTracking());
  EXPECT_TRUE(log.Contains("ADS preload: consent user consent=false"));
  EXPECT_TRUE(log.Contains("ANALYTICS engine: limit user tracking on"));
}

// Its sessionStarted is true from the outset, which lets the test below tell it apart from the
// service that Reset puts in its place.
class CountingAnalytics final : public engine::IAnalyticsService {
 public:
  void StartSession(const Secret&) override {}
  bool sessionStarted() const override { return true; }
  void LogEvent(const std::string& name) override { events.push_back(name); }
  void SetOptOut(bool) override {}
  bool optedOut() const override { return false; }
  std::vector<std::string> events;
};

TEST(ServicesTest, ReplacedServiceIsWhatTheGameReachesUntilReset) {
  engine::LogCapture log;
  auto fake = std::make_unique<CountingAnalytics>();
  // Taken before the move, because the facade owns the fake afterwards. It is read only before
  // Reset replaces that service.
  CountingAnalytics* raw = fake.get();
  engine::Services::SetAnalytics(std::move(fake));
  engine::Services::Analytics().LogEvent("battle_won");
  EXPECT_EQ(raw->events, std::vector<std::string>{"battle_won"});

  engine::Services::EngineAds().Initialize(Secret(), false);
  engine::Services::EngineAnalytics().SetLimitUserTracking(true);
  engine::Services::Reset();
  EXPECT_FALSE(engine::Services::EngineAds().isInitialized());
  EXPECT_FALSE(engine::Services::Analytics().sessionStarted());
  EXPECT_FALSE(engine::Services::PreloadAds().isInitialized());
  EXPECT_FALSE(engine::Services::LocationAds().isInitialized());
  EXPECT_FALSE(engine::Services::EngineAnalytics().limitUserTracking());
}

}  // namespace
