// The desktop ad stand-ins' initialize calls, the only place they differ in more than a name.
#include "engine/platform/DesktopAdServices.h"

namespace engine {

// Only Secret::state() reaches the log: the stand-ins never ask for a credential's value.

void DesktopEngineAds::Initialize(const Secret& gameId, bool testMode) {
  if (!core_.initialized()) testMode_ = testMode;
  core_.Initialize("game id " + std::string(gameId.state()) + ", test mode " + (testMode ? "on" : "off"));
}

void DesktopPreloadAds::Initialize(const Secret& appId, const Secret& appKey) {
  core_.Initialize("app id " + std::string(appId.state()) + ", app key " + std::string(appKey.state()));
}

void DesktopLocationAds::Initialize(const Secret& appKey) {
  core_.Initialize("app key " + std::string(appKey.state()));
}

}  // namespace engine
