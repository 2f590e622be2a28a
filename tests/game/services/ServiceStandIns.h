// Shared pieces of the services tests: fresh desktop stand-ins for the ad and analytics services
// and a recording platform (editor flag, date, opened pages), put back after each test.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/platform/DesktopAdServices.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/platform/Services.h"
#include "game/campaign/PlaceTutorial.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/PrivacyPolicy.h"
#include "support/GameTest.h"

namespace services_test {

class ServicesTest : public testing_support::GameTest {
 protected:
  ServicesTest() {
    Reset();
    auto recording = std::make_unique<engine::RecordingPlatform>();
    platform = recording.get();
    engine::Platform::Set(std::move(recording));
  }
  ~ServicesTest() override {
    Reset();
    engine::Platform::Set(nullptr);
  }
  static void Reset() {
    engine::Services::Reset();
    game::AnalyticsLog::ResetStatics();
    game::PrivacyPolicy::ResetStatics();
    game::InterstitialIntegration::ResetStatics();
    game::PlaceTutorial::Instance = nullptr;
  }

  // The stand-ins that Reset put in.
  static engine::DesktopAnalytics& analytics() {
    return static_cast<engine::DesktopAnalytics&>(engine::Services::Analytics());
  }
  static engine::DesktopEngineAnalytics& engineAnalytics() {
    return static_cast<engine::DesktopEngineAnalytics&>(engine::Services::EngineAnalytics());
  }
  static engine::DesktopEngineAds& engineAds() {
    return static_cast<engine::DesktopEngineAds&>(engine::Services::EngineAds());
  }
  static engine::DesktopLocationAds& locationAds() {
    return static_cast<engine::DesktopLocationAds&>(engine::Services::LocationAds());
  }
  static engine::DesktopPreloadAds& preloadAds() {
    return static_cast<engine::DesktopPreloadAds&>(engine::Services::PreloadAds());
  }
  /// Whether any event ever reached the analytics service (sent, held or dropped there).
  static bool AnyEventReachedAnalytics() {
    return !analytics().sent().empty() || !analytics().queued().empty() || !analytics().dropped().empty();
  }

  /// A started copy of a template from the assets.
  engine::GameObject* Spawn(const char* path) {
    std::string error;
    auto t = engine::Resources::TryLoad<engine::Template>(path, error);
    EXPECT_TRUE(t) << error;
    if (!t) return nullptr;
    engine::GameObject* go = engine::Instantiate(*t);
    Frames(1);
    return go;
  }

  engine::RecordingPlatform* platform = nullptr;
};

}  // namespace services_test
