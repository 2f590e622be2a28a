// A map location button.
#include "game/campaign/LocationButton.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/GameModel.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/MapScreenController.h"

namespace game {

// Shows one campaign location on the map and passes a press on to the map controller. Start saves
// the picture, finds the controller and applies the lock state from CampaignData. OnPress then
// puts the picture into GameModel, moves the selection circle here and lets the controller choose
// the location and open the panel.
void LocationButton::Reflect(engine::Reflector<LocationButton>& r) {
  r.Live("_mapScreenController", &LocationButton::_mapScreenController)
      .Presentation("_imageMission", &LocationButton::_imageMission)
      .Live("isLocked", &LocationButton::isLocked);
  r.Field("_zoneIndex", &LocationButton::_zoneIndex)
      .Field("_locationIndex", &LocationButton::_locationIndex)
      .Field("_squareImage", &LocationButton::_squareImage)
      .Field("_starFull", &LocationButton::_starFull)
      .Field("_starEmpty", &LocationButton::_starEmpty)
      .Method("OnPress", &LocationButton::OnPress);
}

void LocationButton::Start() {
  // Must come before Init, which may put _starFull on this same image; read later, the star would
  // be handed on as the mission's picture.
  if (engine::Image* image = _squareImage.Get()) _imageMission = image->sprite;
  _mapScreenController = MapScreenController::Instance;
  Init();
}

void LocationButton::Init() {
  isLocked = CampaignData::IsLocationLocked(_zoneIndex, _locationIndex);
  engine::Debug::Log(name() + " Button Init _zoneIndex = " + std::to_string(_zoneIndex) +
                     ", _locationIndex = " + std::to_string(_locationIndex) +
                     " isLocked = " + (isLocked ? "True" : "False"));
  SetLocationLocked(isLocked);
}

void LocationButton::SetLocationLocked(bool locked) {
  if (locked) {
    // Hides the whole button, and SetLocationLocked(false) does not show it again.
    gameObject().SetActive(false);
    return;
  }
  const auto record = CampaignData::GetLocation(_zoneIndex, _locationIndex);
  if (record && record->IsCompleted())
    if (engine::Image* image = _squareImage.Get()) image->sprite = _starFull;
}

void LocationButton::OnPress() {
  // Tests the zone alone; a locked location inside an open zone is handled by the controller.
  if (CampaignData::IsZoneLocked(_zoneIndex)) return;
  GameModel::RaiseLocationPressed();
  GameModel::enemyHouseSprite = _imageMission;
  MapScreenController* map = _mapScreenController.Get();
  if (!map) return;
  if (engine::Transform* circle = map->SelectCircle.Get()) circle->SetPosition(transform().position());
  map->OnPressLocationButtonNewUI(_zoneIndex, _locationIndex, _imageMission);
}

}  // namespace game
