// The shared state and call record of the desktop ad stand-ins.
#include "engine/platform/StandInAdCore.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
const char* ResultName(AdResult r) {
  switch (r) {
    case AdResult::Finished: return "finished";
    case AdResult::Skipped: return "skipped";
    case AdResult::Failed: return "failed";
  }
  return "?";
}
}  // namespace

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

bool StandInAdCore::Show(const std::string& placement, const AdDone& done) {
  if (!ready_.erase(placement)) {
    Record("show " + placement + ": not ready");
    return false;
  }
  Record("show " + placement + ": " + ResultName(showResult));
  if (done) done(showResult);
  return true;
}

void StandInAdCore::SetConsent(const std::string& key, bool value) {
  consent_[key] = value;
  Record("consent " + key + "=" + (value ? "true" : "false"));
}

std::optional<bool> StandInAdCore::consent(const std::string& key) const {
  auto it = consent_.find(key);
  if (it == consent_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
