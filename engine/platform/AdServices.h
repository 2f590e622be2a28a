// The ad networks the game talks to, as interfaces: the engine's own ad service, a network that
// preloads interstitials, and a network that serves ads by placement on request.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/ServiceCredentials.h"

namespace engine {

enum class AdResult { Finished, Skipped, Failed };
/// Called once when a shown ad closes; only for a Show that returned true.
using AdDone = std::function<void(AdResult)>;

class IEngineAdService {
 public:
  virtual ~IEngineAdService() = default;
  virtual void Initialize(const Secret& gameId, bool testMode) = 0;
  virtual bool isInitialized() const = 0;
  /// Starts loading an interstitial for `placement`; IsReady says when it has arrived.
  virtual void Load(const std::string& placement) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  /// False (and nothing shown) when the placement is not ready. A shown ad is used up.
  virtual bool Show(const std::string& placement, AdDone done = {}) = 0;
  /// Consent as the service's metadata, e.g. ("gdpr.consent", true).
  virtual void SetConsentMetaData(const std::string& key, bool value) = 0;
};

class IPreloadAdNetwork {
 public:
  virtual ~IPreloadAdNetwork() = default;
  virtual void Initialize(const Secret& appId, const Secret& appKey) = 0;
  virtual bool isInitialized() const = 0;
  virtual void CacheInterstitial(const std::string& location) = 0;
  /// Cached and loaded: ready to show at once.
  virtual bool IsCached(const std::string& location) const = 0;
  /// False when nothing is cached for `location`. Showing uses the cached ad up.
  virtual bool ShowInterstitial(const std::string& location, AdDone done = {}) = 0;
  virtual void SetUserConsent(bool consent) = 0;
};

class ILocationAdNetwork {
 public:
  virtual ~ILocationAdNetwork() = default;
  virtual void Initialize(const Secret& appKey) = 0;
  virtual bool isInitialized() const = 0;
  /// Requests and loads an interstitial for `placement`.
  virtual void Request(const std::string& placement) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  /// False when the placement is not ready. Showing uses the loaded ad up.
  virtual bool Show(const std::string& placement, AdDone done = {}) = 0;
  virtual void SetConsent(bool consent) = 0;
};

}  // namespace engine
