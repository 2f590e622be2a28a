// The analytics service the game reports named events to, as an interface.
#pragma once

#include <string>

#include "engine/platform/ServiceCredentials.h"

namespace engine {

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  /// Starts the session that events are sent in; a second start is ignored.
  virtual void StartSession(const Secret& apiKey) = 0;
  virtual bool sessionStarted() const = 0;
  /// Events logged before the session starts are queued and sent, in order, when it starts.
  virtual void LogEvent(const std::string& name) = 0;
  /// While opted out, events are dropped, and so is anything queued.
  virtual void SetOptOut(bool optOut) = 0;
  virtual bool optedOut() const = 0;
};

}  // namespace engine
