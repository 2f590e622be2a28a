// The desktop analytics stand-in: events around the session start, opt-out, and what it logs.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/EngineTypes.h"
#include "support/TypesRegistration.h"

static testing_support::TypesRegistration reg{engine::RegisterPlatformTypes};

namespace {

using engine::DesktopAnalytics;
using engine::Secret;
using Names = std::vector<std::string>;

TEST(AnalyticsTest, EventsBeforeTheSessionWaitAndGoOutInOrderWhenItStarts) {
  engine::LogCapture log;
  DesktopAnalytics a;
  a.LogEvent("app_open");
  a.LogEvent("menu_shown");
  EXPECT_TRUE(a.sent().empty());
  EXPECT_EQ(a.queued(), (Names{"app_open", "menu_shown"}));
  // An empty key still starts a session and flushes the queue; only the log line marks it as
  // offline.
  a.StartSession(Secret());
  a.LogEvent("battle_start");
  a.StartSession(Secret("other"));  // ignored: the first session stays
  EXPECT_EQ(a.sent(), (Names{"app_open", "menu_shown", "battle_start"}));
  EXPECT_TRUE(a.queued().empty());
  EXPECT_TRUE(log.Contains("ANALYTICS session started (key missing, offline)"));
  EXPECT_EQ(log.Count("ANALYTICS event "), 3);
  for (const auto& line : log.lines()) EXPECT_EQ(line.rfind("ANALYTICS ", 0), 0u) << line;
}

TEST(AnalyticsTest, OptOutDropsWhatIsQueuedAndWhatComesUntilOptIn) {
  engine::LogCapture log;
  DesktopAnalytics a;
  a.LogEvent("app_open");
  a.SetOptOut(true);
  a.LogEvent("menu_shown");
  a.StartSession(Secret("k"));
  a.LogEvent("battle_start");
  a.SetOptOut(false);
  a.LogEvent("battle_won");
  // Opting in again does not bring dropped events back, even those logged after the session had
  // started.
  EXPECT_EQ(a.sent(), Names{"battle_won"});
  EXPECT_EQ(a.dropped(), (Names{"app_open", "menu_shown", "battle_start"}));
}

TEST(AnalyticsTest, QueueIsBoundedAndBadNamesAreDroppedUnechoed) {
  engine::LogCapture log;
  DesktopAnalytics a;
  // With a limit of N the names run from e0 to e(N+1): the first N stay queued, while eN and
  // e(N+1) are dropped.
  for (size_t i = 0; i < DesktopAnalytics::kMaxQueued + 2; ++i) a.LogEvent("e" + std::to_string(i));
  EXPECT_EQ(a.queued().size(), DesktopAnalytics::kMaxQueued);
  EXPECT_EQ(a.dropped().back(), "e" + std::to_string(DesktopAnalytics::kMaxQueued + 1));

  a.StartSession(Secret());
  a.LogEvent("");
  a.LogEvent("won\nANALYTICS event forged");
  a.LogEvent(std::string(DesktopAnalytics::kMaxNameLength + 1, 'x'));
  a.LogEvent(std::string(DesktopAnalytics::kMaxNameLength, 'x'));
  EXPECT_EQ(a.sent().back(), std::string(DesktopAnalytics::kMaxNameLength, 'x'));
  // Two from the full queue, then the empty name, the one with a line break and the one a
  // character too long. A name of exactly the maximum length is sent.
  EXPECT_EQ(a.dropped().size(), 5u);
  // Echoing the second bad name would let its line break start what looks like a genuine event
  // line.
  EXPECT_EQ(log.Count("forged"), 0);
  EXPECT_EQ(log.Count("bad name"), 3);
}

}  // namespace
