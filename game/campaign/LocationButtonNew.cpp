// The map location button with a lock image and star row.
#include "game/campaign/LocationButtonNew.h"

#include "game/campaign/CampaignData.h"
#include "game/campaign/MapScreenController.h"

namespace game {

// Shows a location with its star row, or hides the button while the location is locked, and
// forwards presses to the map controller. The lock state is read from CampaignData at Start and
// kept in isLocked; OnPress asks CampaignData again about the zone and does not use that field.
void LocationButtonNew::Reflect(engine::Reflector<LocationButtonNew>& r) {
  r.Live("_mapScreenController", &LocationButtonNew::_mapScreenController)
      .Live("isLocked", &LocationButtonNew::isLocked);
  r.Field("_zoneIndex", &LocationButtonNew::_zoneIndex)
      .Field("_locationIndex", &LocationButtonNew::_locationIndex)
      .Field("_squareImage", &LocationButtonNew::_squareImage)
      .Field("_lockImage", &LocationButtonNew::_lockImage)
      .Field("_stars", &LocationButtonNew::_stars)
      .Field("_starFull", &LocationButtonNew::_starFull)
      .Field("_starEmpty", &LocationButtonNew::_starEmpty)
      .Field("_missionStars", &LocationButtonNew::_missionStars)
      .Method("OnPress", &LocationButtonNew::OnPress);
}

void LocationButtonNew::Start() {
  // MapScreenController sets Instance before it spawns its first zone view, so a button in that
  // view finds it here.
  _mapScreenController = MapScreenController::Instance;
  Init();
}

void LocationButtonNew::Init() {
  isLocked = CampaignData::IsLocationLocked(_zoneIndex, _locationIndex);
  SetLocationLocked(isLocked);
}

void LocationButtonNew::SetLocationLocked(bool locked) {
  // Lock image and star row both start hidden, whatever the scene had set; an open location then
  // gets its stars back, while a locked one disappears as a whole.
  if (engine::GameObject* lock = _lockImage.Get()) lock->SetActive(false);
  if (engine::GameObject* stars = _stars.Get()) stars->SetActive(false);
  if (locked) {
    gameObject().SetActive(false);
  } else if (engine::GameObject* stars = _stars.Get()) {
    stars->SetActive(true);
  }
}

void LocationButtonNew::OnPress() {
  if (CampaignData::IsZoneLocked(_zoneIndex)) return;
  if (MapScreenController* map = _mapScreenController.Get()) map->OnPressLocationButton(_zoneIndex, _locationIndex);
}

}  // namespace game
