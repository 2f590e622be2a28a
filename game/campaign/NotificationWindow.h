// The campaign map's message window (such as the zone-unlocked notice); it does not pause.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class NotificationWindow : public engine::Component {
 public:
  engine::Ref<engine::Text> _notificationText;
  engine::Ref<engine::GameObject> _window;

  static inline engine::Ref<NotificationWindow> Instance;

  /// Shows `text`; the time scale is left alone.
  void ShowNotification(std::string text);
  bool IsNotificationShowing() const;
  void OnButtonOk();

  void Start() override;
  static void Reflect(engine::Reflector<NotificationWindow>& r);
};

}  // namespace game
