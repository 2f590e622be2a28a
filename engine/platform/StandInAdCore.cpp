// The shared state and call record of the desktop ad stand-ins.
#include "engine/platform/StandInAdCore.h"

#include "engine/core/Log.h"

namespace engine {

void StandInAdCore::Record(const std::string& call) {
  calls_.push_back(call);
  Debug::Log("ADS " + network_ + ": " + call);
}

void StandInAdCore::Initialize(const std::string& detail) {
  if (initialized_) {
    Record("initialize again ignored");
    return;
  }
  initialized_ = true;
  Record("initialize (" + detail + ")");
}

void StandInAdCore::Load(const std::string& placement) {
  // A real network refuses to load before it is initialized; the stand-in keeps that order
  // so a game that forgets to initialize fails on the desktop too.
  if (!initialized_) return Record("load " + placement + ": not initialized");
  if (noFill) return Record("load " + placement + ": no fill");
  ready_.insert(placement);
  Record("load " + placement);
}

bool StandInAdCore::Show(const std::string& placement) {
  if (!ready_.erase(placement)) {
    Record("show " + placement + ": not ready");
    return false;
  }
  Record("show " + placement);
  return true;
}

void StandInAdCore::SetConsent(const std::string& setting, const std::string& value) {
  consent_[setting] = value;
  Record("consent " + setting + "=" + value);
}

std::optional<std::string> StandInAdCore::consent(const std::string& setting) const {
  auto it = consent_.find(setting);
  if (it == consent_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
