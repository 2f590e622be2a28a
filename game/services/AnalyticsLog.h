// The game's one door to the analytics service: starts the session once per process and sends
// named events, each also written to the debug log as "LOG EVENT: " + name. Nothing reaches the
// service without the player's tracking consent (the consent screen's stored choice).
#pragma once

#include <string>

namespace game {

class AnalyticsLog {
 public:
  /// The session has been started in this process.
  static inline bool initialized = false;

  /// Starts the session (key from the build settings, never logged) and sends "Started App";
  /// later calls do nothing. Without consent it starts nothing and a later call tries again.
  static void Init();
  /// Logs one event and, with consent, sends it. Before Init the service holds it until the
  /// session starts.
  static void LogEvent(const std::string& name);

  /// Back to process start (test fixtures).
  static void ResetStatics() { initialized = false; }
};

}  // namespace game
