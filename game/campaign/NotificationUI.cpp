// The battle's pausing message window.
#include "game/campaign/NotificationUI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

// Shows one message at a time and holds scaled time at 0 while it is up. Start publishes the
// component through Instance and hides the window; ShowNotification fills the text, stops time and
// shows the window, and OnButtonOk ends both. The window's own active flag is the record of
// whether a message is showing, which IsUIActive reads.
void NotificationUI::Reflect(engine::Reflector<NotificationUI>& r) {
  r.Field("_window", &NotificationUI::_window)
      .Field("_text", &NotificationUI::_text)
      .Method("ShowNotification", &NotificationUI::ShowNotification)
      .Method("OnButtonOk", &NotificationUI::OnButtonOk);
}

void NotificationUI::Start() {
  Instance = this;
  if (engine::GameObject* window = _window.Get()) window->SetActive(false);
}

void NotificationUI::ShowNotification(std::string text) {
  if (engine::Text* label = _text.Get()) label->text = std::move(text);
  engine::GameObject* window = _window.Get();
  if (!window) {
    // Nothing the player could press OK on: standing the battle still would hang it.
    engine::Debug::LogOnce("notification-no-window", "NotificationUI: no window on " + name());
    return;
  }
  engine::Time::SetTimeScale(0);
  window->SetActive(true);
}

void NotificationUI::OnButtonOk() {
  // Comes before the window check, so time runs again even if the window is gone.
  engine::Time::SetTimeScale(1);
  if (engine::GameObject* window = _window.Get()) window->SetActive(false);
}

bool NotificationUI::IsUIActive() const {
  const engine::GameObject* window = _window.Get();
  return window && window->activeSelf();
}

}  // namespace game
