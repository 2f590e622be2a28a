// The map's message window.
#include "game/campaign/NotificationWindow.h"

#include "engine/core/Log.h"

namespace game {

// Opens and closes a message window through one object's active flag, which IsNotificationShowing
// reads back. Start publishes Instance and hides the window, so a message shown before Start has
// run is hidden again.
void NotificationWindow::Reflect(engine::Reflector<NotificationWindow>& r) {
  r.Field("_notificationText", &NotificationWindow::_notificationText)
      .Field("_window", &NotificationWindow::_window)
      .Method("ShowNotification", &NotificationWindow::ShowNotification)
      .Method("OnButtonOk", &NotificationWindow::OnButtonOk);
}

void NotificationWindow::Start() {
  Instance = this;
  if (engine::GameObject* window = _window.Get()) window->SetActive(false);
}

void NotificationWindow::ShowNotification(std::string text) {
  if (engine::GameObject* window = _window.Get()) window->SetActive(true);
  else engine::Debug::LogOnce("notification-window-missing", "NotificationWindow: no window on " + name());
  // Independent of the check above: without a window the label still takes the text, and without a
  // label the window still opens.
  if (engine::Text* label = _notificationText.Get()) label->text = std::move(text);
}

void NotificationWindow::OnButtonOk() {
  if (engine::GameObject* window = _window.Get()) window->SetActive(false);
}

bool NotificationWindow::IsNotificationShowing() const {
  const engine::GameObject* window = _window.Get();
  return window && window->activeSelf();
}

}  // namespace game
