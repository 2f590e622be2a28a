// The desktop stand-ins for the three ad services: each logs what it is asked ("ADS ..."), keeps
// its state in a StandInAdCore, and differs from the others only in its calls' names.
#pragma once

#include "engine/platform/AdServices.h"
#include "engine/platform/StandInAdCore.h"

namespace engine {

class DesktopEngineAds final : public IEngineAdService {
 public:
  /// The placement the stand-in keeps its one ad under.
  static constexpr const char* kPlacement = "default";

  void Initialize(const Secret& gameId, bool testMode) override;
  bool isInitialized() const override { return core_.initialized(); }
  bool IsReady() const override { return core_.IsReady(kPlacement); }
  bool Show() override;

  bool testMode() const { return testMode_; }
  StandInAdCore& standIn() { return core_; }

 private:
  StandInAdCore core_{"engine"};
  bool testMode_ = false;
};

class DesktopLocationAds final : public ILocationAdNetwork {
 public:
  void Initialize(const Secret& appId, const Secret& appSignature) override;
  bool isInitialized() const override { return core_.initialized(); }
  void CacheInterstitial(const std::string& location) override { core_.Load(location); }
  bool HasInterstitial(const std::string& location) const override { return core_.IsReady(location); }
  bool ShowInterstitial(const std::string& location) override { return core_.Show(location); }
  void SetRestrictDataCollection(bool restricted) override {
    core_.SetConsent("restrict data collection", restricted ? "true" : "false");
  }

  StandInAdCore& standIn() { return core_; }

 private:
  StandInAdCore core_{"location"};
};

class DesktopPreloadAds final : public IPreloadAdNetwork {
 public:
  /// The network preloads one interstitial, with no zone; the stand-in files it under this name.
  static constexpr const char* kPlacement = "interstitial";

  void Initialize(const Secret& sdkKey) override;
  bool isInitialized() const override { return core_.initialized(); }
  void PreloadInterstitial() override { core_.Load(kPlacement); }
  bool IsInterstitialReady() const override { return core_.IsReady(kPlacement); }
  bool ShowInterstitial() override { return core_.Show(kPlacement); }
  void SetUserConsent(const std::string& consent) override { core_.SetConsent("user consent", consent); }

  StandInAdCore& standIn() { return core_; }

 private:
  StandInAdCore core_{"preload"};
};

}  // namespace engine
