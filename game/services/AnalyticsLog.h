// The game's one door to the analytics service: starts the session once per process and sends
// named events, each also written to the debug log as "LOG EVENT: " + name.
#pragma once

#include <string>

namespace game {

class AnalyticsLog {
 public:
  /// The session has been started in this process.
  static inline bool initialized = false;

  /// Starts the session (key from the build settings, never logged) and sends "Started App";
  /// later calls do nothing.
  static void Init();
  /// Logs and sends one event. Before Init the service holds it until the session starts.
  static void LogEvent(const std::string& name);

  /// Back to process start (test fixtures).
  static void ResetStatics() { initialized = false; }
};

}  // namespace game
