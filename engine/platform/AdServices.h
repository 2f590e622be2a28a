// The three ad services the game shows interstitials through, as interfaces: the engine's own ad
// service, an ad network that caches interstitials at named locations, and one that preloads a
// single interstitial. Every call is fire-and-forget: the game asks yes-or-no questions (ready,
// cached, preloaded) and reads no callback.
#pragma once

#include <string>

#include "engine/platform/ServiceCredentials.h"

namespace engine {

/// The location-based network's default location, where the game caches and shows.
inline constexpr const char* kDefaultAdLocation = "Default";

class IEngineAdService {
 public:
  virtual ~IEngineAdService() = default;
  /// Once initialized the service loads its default ad on its own, and the next after a show.
  virtual void Initialize(const Secret& gameId, bool testMode) = 0;
  virtual bool isInitialized() const = 0;
  virtual bool IsReady() const = 0;
  /// Shows the default ad; false, and nothing shown, when none is ready.
  virtual bool Show() = 0;
};

class ILocationAdNetwork {
 public:
  virtual ~ILocationAdNetwork() = default;
  /// Creates the network's SDK with the app's id and signature.
  virtual void Initialize(const Secret& appId, const Secret& appSignature) = 0;
  virtual bool isInitialized() const = 0;
  virtual void CacheInterstitial(const std::string& location) = 0;
  virtual bool HasInterstitial(const std::string& location) const = 0;
  /// False, and nothing shown, when nothing is cached at `location`. A shown ad is used up.
  virtual bool ShowInterstitial(const std::string& location) = 0;
  /// The consent setting: while restricted, the network collects no personal data.
  virtual void SetRestrictDataCollection(bool restricted) = 0;
};

class IPreloadAdNetwork {
 public:
  virtual ~IPreloadAdNetwork() = default;
  /// Initializes the network's SDK and hands it the app's SDK key.
  virtual void Initialize(const Secret& sdkKey) = 0;
  virtual bool isInitialized() const = 0;
  virtual void PreloadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  /// False, and nothing shown, when nothing is preloaded. A shown ad is used up.
  virtual bool ShowInterstitial() = 0;
  /// The consent setting, in the network's own form: the text "true" or "false".
  virtual void SetUserConsent(const std::string& consent) = 0;
};

}  // namespace engine
