// A map zone view.
#include "game/campaign/MapZoneUI.h"

namespace game {

// Keeps the given camera and shows the button group for an open zone or hides it for a locked one;
// a missing group is skipped.
void MapZoneUI::Reflect(engine::Reflector<MapZoneUI>& r) {
  r.Presentation("eventCamera_", &MapZoneUI::eventCamera_);
  r.Field("_canvas", &MapZoneUI::_canvas).Field("_buttons", &MapZoneUI::_buttons);
}

void MapZoneUI::Init(engine::Camera* camera, bool locked) {
  eventCamera_ = camera;
  if (engine::GameObject* buttons = _buttons.Get()) buttons->SetActive(!locked);
}

}  // namespace game
