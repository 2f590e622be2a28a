// The analytics log: its debug lines, the single session start, and events sent before the session.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/Services.h"
#include "game/GameTypes.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/PrivacyPolicy.h"
#include "engine/assets/Prefs.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace game;

namespace {

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, RegisterGameTypes};

struct AnalyticsLogTest : testing_support::GameTest {
  AnalyticsLogTest() {
    auto stand_in = std::make_unique<engine::DesktopAnalytics>();
    service = stand_in.get();
    engine::Services::SetAnalytics(std::move(stand_in));
    engine::Prefs::SetInt(PrivacyPolicy::AgreedStartPolicyKey, 1);  // the player has given consent
  }
  ~AnalyticsLogTest() override {
    engine::Services::Reset();
  }
  std::vector<std::string> EventLines() const {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
      if (line.rfind("LOG EVENT: ", 0) == 0) out.push_back(line);
    return out;
  }
  engine::DesktopAnalytics* service = nullptr;
};

TEST_F(AnalyticsLogTest, InitStartsTheSessionOnceAndSendsStartedAppOnce) {
  AnalyticsLog::Init();
  AnalyticsLog::Init();
  EXPECT_TRUE(service->sessionStarted());
  EXPECT_TRUE(AnalyticsLog::initialized);
  EXPECT_EQ(service->sent(), (std::vector<std::string>{"Started App"}));
  EXPECT_EQ(EventLines(), (std::vector<std::string>{"LOG EVENT: Started App"}));
  EXPECT_EQ(log.Count("ANALYTICS session started"), 1);
}

TEST_F(AnalyticsLogTest, EventWritesItsLineThenReachesTheService) {
  AnalyticsLog::Init();
  log.Clear();
  AnalyticsLog::LogEvent("Start Level");
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().front(), "LOG EVENT: Start Level");
  EXPECT_EQ(service->sent().back(), "Start Level");
}

// A battle scene that is the first of the process sends its two events before Init: the service
// holds them, and they go out in order once the session is open, ahead of "Started App".
TEST_F(AnalyticsLogTest, EventsBeforeInitWaitForTheSessionInOrder) {
  AnalyticsLog::LogEvent("Start App");
  AnalyticsLog::LogEvent("Start Level");
  EXPECT_TRUE(service->sent().empty());
  EXPECT_EQ(EventLines().size(), 2u);
  AnalyticsLog::Init();
  EXPECT_EQ(service->sent(), (std::vector<std::string>{"Start App", "Start Level", "Started App"}));
}

}  // namespace
