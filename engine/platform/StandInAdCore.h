// The state and call record shared by the desktop ad stand-ins: what was asked, in order, which
// placements hold a loaded ad, and the consent given. Every line it logs begins with "ADS ".
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/AdServices.h"

namespace engine {

class StandInAdCore {
 public:
  /// `network` names the stand-in in its log lines ("engine", "preload", "location").
  explicit StandInAdCore(std::string network) : network_(std::move(network)) {}

  /// `detail` says what was given, without any credential value ("app key set").
  void Initialize(const std::string& detail);
  bool initialized() const { return initialized_; }
  /// Loads at once, unless not initialized or scripted to have no fill.
  void Load(const std::string& placement);
  bool IsReady(const std::string& placement) const { return ready_.count(placement) > 0; }
  /// Shows and closes at once with the scripted result; false when not ready.
  bool Show(const std::string& placement, const AdDone& done);
  void SetConsent(const std::string& key, bool value);
  /// The last consent given under `key`, if any.
  std::optional<bool> consent(const std::string& key) const;

  /// Calls in order, as "initialize (app key set)", "load menu", "show menu: not ready", ...
  const std::vector<std::string>& calls() const { return calls_; }
  /// Test script: loads fail while set, as when a network has no ad to give.
  bool noFill = false;
  /// Test script: how a shown ad closes.
  AdResult showResult = AdResult::Finished;

 private:
  void Record(const std::string& call);

  std::string network_;
  bool initialized_ = false;
  std::set<std::string> ready_;
  std::map<std::string, bool> consent_;
  std::vector<std::string> calls_;
};

}  // namespace engine
