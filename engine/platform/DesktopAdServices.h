// The desktop stand-ins for the three ad networks: each logs what it is asked ("ADS ..."), keeps
// its state in a StandInAdCore, and differs from the others only in its calls' names.
#pragma once

#include "engine/platform/AdServices.h"
#include "engine/platform/StandInAdCore.h"

namespace engine {

class DesktopEngineAds final : public IEngineAdService {
 public:
  void Initialize(const Secret& gameId, bool testMode) override;
  bool isInitialized() const override { return core_.initialized(); }
  void Load(const std::string& placement) override { core_.Load(placement); }
  bool IsReady(const std::string& placement) const override { return core_.IsReady(placement); }
  bool Show(const std::string& placement, AdDone done = {}) override { return core_.Show(placement, done); }
  void SetConsentMetaData(const std::string& key, bool value) override { core_.SetConsent(key, value); }

  bool testMode() const { return testMode_; }
  StandInAdCore& standIn() { return core_; }

 private:
  StandInAdCore core_{"engine"};
  bool testMode_ = false;
};

class DesktopPreloadAds final : public IPreloadAdNetwork {
 public:
  void Initialize(const Secret& appId, const Secret& appKey) override;
  bool isInitialized() const override { return core_.initialized(); }
  void CacheInterstitial(const std::string& location) override { core_.Load(location); }
  bool IsCached(const std::string& location) const override { return core_.IsReady(location); }
  bool ShowInterstitial(const std::string& location, AdDone done = {}) override {
    return core_.Show(location, done);
  }
  void SetUserConsent(bool consent) override { core_.SetConsent("user", consent); }

  StandInAdCore& standIn() { return core_; }

 private:
  StandInAdCore core_{"preload"};
};

class DesktopLocationAds final : public ILocationAdNetwork {
 public:
  void Initialize(const Secret& appKey) override;
  bool isInitialized() const override { return core_.initialized(); }
  void Request(const std::string& placement) override { core_.Load(placement); }
  bool IsReady(const std::string& placement) const override { return core_.IsReady(placement); }
  bool Show(const std::string& placement, AdDone done = {}) override { return core_.Show(placement, done); }
  void SetConsent(bool consent) override { core_.SetConsent("user", consent); }

  StandInAdCore& standIn() { return core_; }

 private:
  StandInAdCore core_{"location"};
};

}  // namespace engine
