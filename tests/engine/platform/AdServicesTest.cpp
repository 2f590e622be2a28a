// The desktop ad stand-ins, run through one table of the three networks: load, ready, show, used
// up, the order they insist on, and what they log. Plus the facade that hands them to the game.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/DesktopAdServices.h"
#include "engine/platform/Services.h"
#include "engine/EngineTypes.h"
#include "support/TypesRegistration.h"

static testing_support::TypesRegistration reg{engine::RegisterPlatformTypes};

namespace {

using engine::AdResult;
using engine::Secret;

// One network seen through the calls they share.
struct Network {
  std::string name;
  std::function<void()> initialize;
  std::function<void(const std::string&)> load;
  std::function<bool(const std::string&)> ready;
  std::function<bool(const std::string&, engine::AdDone)> show;
  std::function<void(bool)> consent;
  engine::StandInAdCore* core;
  std::shared_ptr<void> owner;
};

Network MakeEngine() {
  auto s = std::make_shared<engine::DesktopEngineAds>();
  return {"engine",
          [s] { s->Initialize(Secret("id"), false); },
          [s](const std::string& p) { s->Load(p); },
          [s](const std::string& p) { return s->IsReady(p); },
          [s](const std::string& p, engine::AdDone d) { return s->Show(p, std::move(d)); },
          [s](bool c) { s->SetConsentMetaData("user", c); },
          &s->standIn(),
          s};
}
Network MakePreload() {
  auto s = std::make_shared<engine::DesktopPreloadAds>();
  return {"preload",
          [s] { s->Initialize(Secret("id"), Secret("key")); },
          [s](const std::string& p) { s->CacheInterstitial(p); },
          [s](const std::string& p) { return s->IsCached(p); },
          [s](const std::string& p, engine::AdDone d) { return s->ShowInterstitial(p, std::move(d)); },
          [s](bool c) { s->SetUserConsent(c); },
          &s->standIn(),
          s};
}
Network MakeLocation() {
  auto s = std::make_shared<engine::DesktopLocationAds>();
  return {"location",
          [s] { s->Initialize(Secret("key")); },
          [s](const std::string& p) { s->Request(p); },
          [s](const std::string& p) { return s->IsReady(p); },
          [s](const std::string& p, engine::AdDone d) { return s->Show(p, std::move(d)); },
          [s](bool c) { s->SetConsent(c); },
          &s->standIn(),
          s};
}

class AdStandInTest : public ::testing::TestWithParam<Network (*)()> {
 protected:
  AdStandInTest() : n(GetParam()()) {}
  engine::LogCapture log;
  Network n;
};

TEST_P(AdStandInTest, LoadedAdIsReadyUntilShownOnce) {
  n.initialize();
  EXPECT_FALSE(n.ready("menu"));
  n.load("menu");
  EXPECT_TRUE(n.ready("menu"));
  EXPECT_FALSE(n.ready("battle_end"));  // placements are separate

  std::vector<AdResult> results;
  EXPECT_TRUE(n.show("menu", [&](AdResult r) { results.push_back(r); }));
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_FALSE(n.ready("menu"));
  EXPECT_FALSE(n.show("menu", [&](AdResult r) { results.push_back(r); }));
  EXPECT_EQ(results.size(), 1u);  // a refused show never calls back

  const std::vector<std::string> expected{"initialize", "load menu", "show menu: finished", "show menu: not ready"};
  ASSERT_EQ(n.core->calls().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(n.core->calls()[i].rfind(expected[i], 0), 0u) << i;
  ASSERT_EQ(log.lines().size(), expected.size());
  for (const auto& line : log.lines()) EXPECT_EQ(line.rfind("ADS " + n.name + ": ", 0), 0u) << line;
}

TEST_P(AdStandInTest, NothingLoadsBeforeInitializeOrWithoutFill) {
  n.load("menu");
  EXPECT_FALSE(n.ready("menu"));
  EXPECT_FALSE(n.show("menu", {}));
  n.initialize();
  n.core->noFill = true;
  n.load("menu");
  EXPECT_FALSE(n.ready("menu"));
  n.core->noFill = false;
  n.load("menu");
  EXPECT_TRUE(n.ready("menu"));
  EXPECT_TRUE(log.Contains("load menu: not initialized"));
  EXPECT_TRUE(log.Contains("load menu: no fill"));
}

TEST_P(AdStandInTest, ScriptedCloseResultAndConsentAreKept) {
  n.initialize();
  n.initialize();
  n.load("menu");
  n.core->showResult = AdResult::Skipped;
  AdResult got = AdResult::Failed;
  EXPECT_TRUE(n.show("menu", [&](AdResult r) { got = r; }));
  EXPECT_EQ(got, AdResult::Skipped);
  EXPECT_FALSE(n.core->consent("user"));
  n.consent(true);
  n.consent(false);
  EXPECT_EQ(n.core->consent("user"), false);
  EXPECT_TRUE(log.Contains("initialize again ignored"));
  EXPECT_TRUE(log.Contains("consent user=true"));
}

std::string NetworkName(const ::testing::TestParamInfo<Network (*)()>& p) { return p.param().name; }

INSTANTIATE_TEST_SUITE_P(Networks, AdStandInTest, ::testing::Values(&MakeEngine, &MakePreload, &MakeLocation),
                         NetworkName);

TEST(EngineAdsTest, TestModeIsTheFirstInitializeOnes) {
  engine::LogCapture log;
  engine::DesktopEngineAds ads;
  ads.Initialize(Secret(), true);
  ads.Initialize(Secret(), false);
  EXPECT_TRUE(ads.testMode());
  EXPECT_TRUE(log.Contains("ADS engine: initialize (game id missing, test mode on)"));
}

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
  CountingAnalytics* raw = fake.get();
  engine::Services::SetAnalytics(std::move(fake));
  engine::Services::Analytics().LogEvent("battle_won");
  EXPECT_EQ(raw->events, std::vector<std::string>{"battle_won"});

  engine::Services::EngineAds().Initialize(Secret(), false);
  engine::Services::Reset();
  EXPECT_FALSE(engine::Services::EngineAds().isInitialized());
  EXPECT_FALSE(engine::Services::Analytics().sessionStarted());
  EXPECT_FALSE(engine::Services::PreloadAds().isInitialized());
  EXPECT_FALSE(engine::Services::LocationAds().isInitialized());
}

}  // namespace
