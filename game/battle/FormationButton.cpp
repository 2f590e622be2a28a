// The press gates of a formation slot.
#include "game/battle/FormationButton.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/FormationButtonsVisuals.h"
#include "game/campaign/NotificationUI.h"
#include "game/services/PrivacyPolicy.h"

namespace game {

namespace {
// Where the press of this frame began: the last press among the frame's pointer events (a touch
// or the mouse), else the mouse.
engine::Vector2 PressPosition() {
  const auto& events = engine::InputModule::Current().pointerEvents();
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->press) return it->position;
  return engine::Vector2(engine::Input::mousePosition());
}
}  // namespace

void FormationButton::OnMouseDown() {
  const engine::Vector2 pointer = PressPosition();
  if (engine::EventSystem::current().IsPointOverUi(pointer)) return;
  // A scene without a consent screen or a notification window has nothing showing.
  if (const PrivacyPolicy* policy = PrivacyPolicy::Instance.Get(); policy && policy->IsPolicyActive()) return;
  const float h = pointer.y / static_cast<float>(engine::Screen::height());
  if (h > 0.85f || h < 0.15f) return;
  if (const NotificationUI* notice = NotificationUI::Instance.Get(); notice && notice->IsUIActive()) return;
  FormationButtonsVisuals* grid = FormationButtonsVisuals::Instance.Get();
  if (!grid) return;
  grid->OnPressButton(&transform());
}

}  // namespace game
