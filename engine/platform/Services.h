// Where the game reaches its ad and analytics services: the desktop stand-ins unless something
// (a store build, a test) puts other implementations in. A returned reference is for one call;
// look it up again next time, since Set replaces the implementation.
#pragma once

#include <memory>

#include "engine/platform/AdServices.h"
#include "engine/platform/AnalyticsService.h"

namespace engine {

class Services {
 public:
  static IEngineAdService& EngineAds();
  static IPreloadAdNetwork& PreloadAds();
  static ILocationAdNetwork& LocationAds();
  static IAnalyticsService& Analytics();
  static IEngineAnalytics& EngineAnalytics();

  /// Each replaces one service; null puts a fresh desktop stand-in back.
  static void SetEngineAds(std::unique_ptr<IEngineAdService> service);
  static void SetPreloadAds(std::unique_ptr<IPreloadAdNetwork> service);
  static void SetLocationAds(std::unique_ptr<ILocationAdNetwork> service);
  static void SetAnalytics(std::unique_ptr<IAnalyticsService> service);
  static void SetEngineAnalytics(std::unique_ptr<IEngineAnalytics> service);
  /// Fresh desktop stand-ins for all five (between tests).
  static void Reset();
};

}  // namespace engine
