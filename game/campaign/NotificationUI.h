// The battle's modal message: it stands the battle still until the player presses OK; other
// battle pieces ask whether it is showing and ignore input meanwhile.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class NotificationUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _window;
  engine::Ref<engine::Text> _text;

  static inline engine::Ref<NotificationUI> Instance;

  /// Shows `text` and sets the time scale to 0; a second message replaces the first. Without a
  /// window it only logs and leaves time alone, since nothing could resume the battle.
  void ShowNotification(std::string text);
  /// Hides the window and sets the time scale to 1, whatever it was before.
  void OnButtonOk();
  /// The window is shown; false without a window.
  bool IsUIActive() const;

  void Start() override;
  static void Reflect(engine::Reflector<NotificationUI>& r);
};

}  // namespace game
