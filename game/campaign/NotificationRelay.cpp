// Relaying a message to the battle's notification window.
#include "game/campaign/NotificationRelay.h"

#include "engine/core/Log.h"
#include "game/campaign/NotificationUI.h"

namespace game {

void NotificationRelay::ShowNotification(const std::string& title, const std::string& message,
                                         const std::string& buttonLabel) {
  (void)buttonLabel;  // the window has its own OK button
  engine::Debug::Log("SHOW NOTIFICATION " + title + " |" + message);
  NotificationUI* window = NotificationUI::Instance.Get();
  if (!window) {
    engine::Debug::LogWarning("NotificationRelay: no notification window in this scene");
    return;
  }
  window->ShowNotification(message);
}

}  // namespace game
