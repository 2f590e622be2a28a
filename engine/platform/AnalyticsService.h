// The analytics services, as interfaces: the one the game reports named events to, and the engine
// maker's own analytics, which the game sends nothing but whose tracking follows the player's consent.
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
  /// The service's own switch, which the consent screen turns with the player's consent: while
  /// opted out, events are dropped, and so is anything queued.
  virtual void SetOptOut(bool optOut) = 0;
  virtual bool optedOut() const = 0;
};

class IEngineAnalytics {
 public:
  virtual ~IEngineAnalytics() = default;
  /// While limited, the engine's analytics keep no data that identifies the player.
  virtual void SetLimitUserTracking(bool limited) = 0;
  virtual bool limitUserTracking() const = 0;
};

}  // namespace engine
