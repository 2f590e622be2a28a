// The platform facade: which web addresses may be opened, and the injectable date, editor flag and quit.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/EngineTypes.h"
#include "support/TypesRegistration.h"

// Calls go through the static Platform facade to whichever services are installed, here a
// recording fake that the fixture puts in and takes out again. Address tests check both sides of
// the filter: what the facade returns and logs, and what the fake received. The last test uses the
// desktop services directly, without the facade.
static testing_support::TypesRegistration reg{engine::RegisterPlatformTypes};

namespace {

using engine::Platform;
using engine::RecordingPlatform;

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    auto fake = std::make_unique<RecordingPlatform>();
    // Taken before the move, since the facade owns the fake from the next line on.
    platform = fake.get();
    Platform::Set(std::move(fake));
  }
  // Null brings the desktop services back, so the fake does not stay installed for later tests.
  // The raw pointer must not be used after this.
  ~PlatformTest() override { Platform::Set(nullptr); }
  RecordingPlatform* platform;  // owned by the facade for the test's length
  engine::LogCapture log;
};

struct UrlCase {
  const char* url;
  bool opens;
};

class OpenUrlTest : public PlatformTest, public ::testing::WithParamInterface<UrlCase> {};

// A refused address must leave the fake untouched and log one refusal; an accepted one arrives
// unchanged, so the upper-case HTTPS is not rewritten.
TEST_P(OpenUrlTest, OnlyWellFormedWebAddressesReachThePlatform) {
  const UrlCase& c = GetParam();
  EXPECT_EQ(Platform::OpenURL(c.url), c.opens);
  if (c.opens) {
    ASSERT_EQ(platform->openedUrls.size(), 1u);
    EXPECT_EQ(platform->openedUrls[0], c.url);
    EXPECT_FALSE(log.Contains("refused"));
  } else {
    EXPECT_TRUE(platform->openedUrls.empty());
    EXPECT_EQ(log.Count("Platform: refused"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, OpenUrlTest,
    ::testing::Values(UrlCase{"http://example.org", true}, UrlCase{"https://example.org/", true},
                      UrlCase{"HTTPS://Example.org/Game?id=42&ref=menu#top", true},
                      UrlCase{"https://shop.example.org:8443/a%20b", true}, UrlCase{"http://[::1]:8080/", true},
                      UrlCase{"", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"ftp://example.org", false},
                      UrlCase{"mailto:team@example.org", false}, UrlCase{"http//example.org", false},
                      UrlCase{"http:/example.org", false}, UrlCase{"https://", false},
                      UrlCase{"http:///path", false}, UrlCase{" https://example.org", false},
                      UrlCase{"https://example.org ", false}, UrlCase{"https://exa mple.org", false},
                      UrlCase{"https://example.org/\"; rm -rf ~", false},
                      UrlCase{"https://example.org/$(reboot)", true},  // no shell ever sees it
                      UrlCase{"https://example.org/`id`", false}, UrlCase{"https://example.org/\nx", false},
                      UrlCase{"https://trusted.org@evil.org/", false}, UrlCase{"https://a..b/", false},
                      UrlCase{"https://example.org:0/", false}, UrlCase{"https://example.org:65536/", false},
                      UrlCase{"https://example.org:/", false}, UrlCase{"https://example.org/%zz", false},
                      UrlCase{"https://example.org/%4", false}, UrlCase{"https://ex\xc3\xa4mple.org", false}));

TEST_F(PlatformTest, RefusedAddressIsEchoedWithoutItsControlCharacters) {
  // If the line break were echoed, the rest of the address would read as a second log line
  // reporting an opened page.
  EXPECT_FALSE(Platform::OpenURL("javascript:x\nPlatform: open web page https://fake"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
}

TEST_F(PlatformTest, DateEditorFlagAndQuitComeFromTheInstalledServices) {
  platform->today = {2031, 12, 24};
  platform->editor = true;
  EXPECT_EQ(Platform::Today(), (engine::LocalDate{2031, 12, 24}));
  EXPECT_TRUE(Platform::IsEditor());
  EXPECT_FALSE(Platform::QuitRequested());
  Platform::Quit();
  EXPECT_TRUE(Platform::QuitRequested());
  EXPECT_EQ(platform->quitCount, 1);
}

TEST_F(PlatformTest, SetGivesBackThePreviousServicesAndNullRestoresTheDesktop) {
  // Holding the returned services keeps the fake alive, so the pointer comparison is meaningful.
  // The fixture's own Set(nullptr) then finds the desktop already installed.
  auto previous = Platform::Set(nullptr);
  EXPECT_EQ(previous.get(), platform);
  EXPECT_NE(dynamic_cast<engine::DesktopPlatform*>(&Platform::Services()), nullptr);
}

TEST(DesktopPlatformTest, ShippedAnswersRecordInsteadOfLaunching) {
  engine::LogCapture log;
  engine::DesktopPlatform desktop;
  EXPECT_FALSE(desktop.IsEditor());
  const engine::LocalDate today = desktop.Today();
  // The date comes from the real clock, so only its ranges can be checked.
  EXPECT_GE(today.year, 2024);
  EXPECT_TRUE(today.month >= 1 && today.month <= 12);
  EXPECT_TRUE(today.day >= 1 && today.day <= 31);
  EXPECT_TRUE(desktop.OpenURL("https://example.org/news"));
  EXPECT_EQ(desktop.openedUrls(), std::vector<std::string>{"https://example.org/news"});
  EXPECT_TRUE(log.Contains("Platform: open web page https://example.org/news"));
  // Quitting twice still leaves one log line; the flag simply stays set.
  desktop.Quit();
  desktop.Quit();
  EXPECT_TRUE(desktop.quitRequested());
  EXPECT_EQ(log.Count("quit requested"), 1);
}

}  // namespace
