// The static entry point that shows a message on the battle's notification window.
#pragma once

#include <string>

namespace game {

class NotificationRelay {
 public:
  /// Logs "SHOW NOTIFICATION <title> |<message>" and shows `message` (only) on NotificationUI's
  /// Instance, which pauses the battle; without a window the message is logged and dropped.
  static void ShowNotification(const std::string& title, const std::string& message, const std::string& buttonLabel);
};

}  // namespace game
