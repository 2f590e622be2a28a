// The desktop analytics stand-ins: the event service keeps the session, queue and opt-out state
// and records what it would have sent; the engine's analytics keep their tracking limit. Both log
// lines beginning with "ANALYTICS ".
#pragma once

#include <string>
#include <vector>

#include "engine/platform/AnalyticsService.h"

namespace engine {

class DesktopAnalytics final : public IAnalyticsService {
 public:
  /// Events queued before a session beyond this are dropped, so a session that never starts
  /// cannot grow the queue without end.
  static constexpr size_t kMaxQueued = 64;
  /// Longest event name, in bytes; longer or unprintable names are dropped.
  static constexpr size_t kMaxNameLength = 100;

  void StartSession(const Secret& apiKey) override;
  bool sessionStarted() const override { return started_; }
  void LogEvent(const std::string& name) override;
  void SetOptOut(bool optOut) override;
  bool optedOut() const override { return optedOut_; }

  /// Events sent in the session, in order.
  const std::vector<std::string>& sent() const { return sent_; }
  /// Events waiting for the session.
  const std::vector<std::string>& queued() const { return queued_; }
  /// Events dropped (opted out, bad name, queue full).
  const std::vector<std::string>& dropped() const { return dropped_; }

 private:
  void Send(const std::string& name);
  void Drop(const std::string& name, const std::string& why);

  bool started_ = false;
  bool optedOut_ = false;
  std::vector<std::string> sent_;
  std::vector<std::string> queued_;
  std::vector<std::string> dropped_;
};

class DesktopEngineAnalytics final : public IEngineAnalytics {
 public:
  void SetLimitUserTracking(bool limited) override;
  bool limitUserTracking() const override { return limited_; }
  /// How often the limit was set, whatever the value (a consent screen sets it at every start).
  int timesSet() const { return timesSet_; }

 private:
  bool limited_ = false;
  int timesSet_ = 0;
};

}  // namespace engine
