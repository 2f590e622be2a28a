// The state and call record shared by the desktop ad stand-ins: what was asked, in order, which
// placements hold a loaded ad, and the consent settings given. Every line it logs begins with "ADS ".
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
  /// Shows and closes at once; false when not ready.
  bool Show(const std::string& placement);
  void SetConsent(const std::string& setting, const std::string& value);
  /// The last value given to the consent `setting`, if any.
  std::optional<std::string> consent(const std::string& setting) const;

  /// Calls in order, as "initialize (app key set)", "load Default", "show Default: not ready", ...
  const std::vector<std::string>& calls() const { return calls_; }
  /// Test script: loads fail while set, as when a network has no ad to give.
  bool noFill = false;

 private:
  void Record(const std::string& call);

  std::string network_;
  bool initialized_ = false;
  std::set<std::string> ready_;
  std::map<std::string, std::string> consent_;
  std::vector<std::string> calls_;
};

}  // namespace engine
