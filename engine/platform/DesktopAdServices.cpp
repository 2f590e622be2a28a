// The desktop ad stand-ins' calls that do more than hand on to their core.
#include "engine/platform/DesktopAdServices.h"

namespace engine {

// Only Secret::state() reaches the log: the stand-ins never ask for a credential's value.

void DesktopEngineAds::Initialize(const Secret& gameId, bool testMode) {
  const bool first = !core_.initialized();
  if (first) testMode_ = testMode;
  core_.Initialize("game id " + std::string(gameId.state()) + ", test mode " + (testMode ? "on" : "off"));
  // The engine's service fetches its ads by itself once it runs.
  if (first) core_.Load(kPlacement);
}

bool DesktopEngineAds::Show() {
  if (!core_.Show(kPlacement)) return false;
  core_.Load(kPlacement);
  return true;
}

void DesktopLocationAds::Initialize(const Secret& appId, const Secret& appSignature) {
  core_.Initialize("app id " + std::string(appId.state()) + ", app signature " + std::string(appSignature.state()));
}

void DesktopPreloadAds::Initialize(const Secret& sdkKey) {
  core_.Initialize("sdk key " + std::string(sdkKey.state()));
}

}  // namespace engine
