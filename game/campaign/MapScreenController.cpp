// The campaign map screen.
#include "game/campaign/MapScreenController.h"

#include <algorithm>

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/media/AudioListener.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderModule.h"
#include "game/battle/GameModel.h"
#include "game/battle/ResourceSpawner.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/MapZoneUI.h"
#include "game/services/AnalyticsLog.h"

namespace game {

using engine::GameObject;
using engine::Localization;

// Runs the campaign map, with currentZone naming the zone to show and zoneObject holding its
// spawned view. Start prepares the campaign table and opens the stored zone; the arrows change
// currentZone and let ShowZone swap the view behind a fade. A location press is kept as
// locationInfo, selectedLocationIndex and selectedZone_ and opens a panel. The start button copies
// that choice into GameModel before the battle scene loads. ShowZone drops the choice, since it
// belongs to the view being replaced.
void MapScreenController::Reflect(engine::Reflector<MapScreenController>& r) {
  r.Live("zoneObject", &MapScreenController::zoneObject)
      .Live("currentZone", &MapScreenController::currentZone)
      .Live("selectedLocationIndex", &MapScreenController::selectedLocationIndex)
      .Live("selectedZone_", &MapScreenController::selectedZone_);
  r.Field("_locationObjectivesUIOnMap", &MapScreenController::_locationObjectivesUIOnMap)
      .Field("_locationObjectivesUIOnMapNew", &MapScreenController::_locationObjectivesUIOnMapNew)
      .Field("_textCollectedStars", &MapScreenController::_textCollectedStars)
      .Field("_textZoneName", &MapScreenController::_textZoneName)
      .Field("_fadeToBlack", &MapScreenController::_fadeToBlack)
      .Field("_mapCamera", &MapScreenController::_mapCamera)
      .Field("_textZoneLocked", &MapScreenController::_textZoneLocked)
      .Field("_zoneLockedUI", &MapScreenController::_zoneLockedUI)
      .Field("_notificationWindow", &MapScreenController::_notificationWindow)
      .Field("_selectZoneAudio", &MapScreenController::_selectZoneAudio)
      .Field("_zoneUnlockedAudio", &MapScreenController::_zoneUnlockedAudio)
      .Field("_privacyPolicy", &MapScreenController::_privacyPolicy)
      .Field("SelectCircle", &MapScreenController::SelectCircle)
      .Method("OnButtonNextZone", &MapScreenController::OnButtonNextZone)
      .Method("OnButtonPreviousZone", &MapScreenController::OnButtonPreviousZone)
      .Method("OnButtonStartMission", &MapScreenController::OnButtonStartMission)
      .Method("LoadOutro", &MapScreenController::LoadOutro)
      .Method("CloseObjectivesUI", &MapScreenController::CloseObjectivesUI)
      .Method("ShowCurrentZone", &MapScreenController::ShowCurrentZone)
      .Method("HideFade", &MapScreenController::HideFade)
      .Method("LoadBattleScene", &MapScreenController::LoadBattleScene);
}

// The stored level doubles as a zone index; below 0 it becomes 0, above kLastZone it becomes
// kLastZone.
int MapScreenController::ZoneOfLevel(int storedLevel) { return std::clamp(storedLevel, 0, kLastZone); }

// The numbers say how many stars are still missing in the previous zone, not its whole requirement.
std::string MapScreenController::ZoneLockedText(int zone) {
  // The name stays empty for zone 0, which has no zone before it, and while the name table is not
  // filled.
  const std::string previous = zone >= 1 && zone - 1 < static_cast<int>(CampaignData::zoneNames.size())
                                   ? CampaignData::zoneNames[static_cast<size_t>(zone - 1)]
                                   : "";
  const std::string first = " " + Localization::GetText("FIRST");
  // While the previous zone is itself locked, a count of missing stars would be of no use yet, so
  // the text only names that zone.
  if (CampaignData::IsZoneLocked(zone - 1))
    return Localization::GetText("GET_MORE_STARS_IN") + " " + previous + first;
  // With 5 stars needed and 3 held, missing is 2 and the plural text is used; with 4 held it is 1
  // and the singular. The lower bound of 0 keeps a surplus from showing as a negative number.
  const int missing = std::max(0, CampaignData::GetStarsNeeded(zone) - CampaignData::GetZoneStars(zone - 1));
  return Localization::GetText("GET") + " " + std::to_string(missing) + " " +
         Localization::GetText(missing == 1 ? "MORE_STAR_IN" : "MORE_STARS_IN") + " " + previous + first;
}

void MapScreenController::Start() {
  // The map always runs in English. A scene that had another language loads itself again and
  // leaves the rest of its start-up to that second start, so nothing is sent or stored twice.
  const std::string language = Localization::CurrentLanguage();
  // The old language has to be read before this call, or the test below would compare the new
  // setting with itself and the scene would not reload.
  Localization::SetLanguage("EN");
  if (language != "EN") {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveSceneName());
    return;
  }
  AnalyticsLog::Init();
  // Set before ShowZone, because the location buttons copy Instance in their Start.
  Instance = this;
  engine::AudioListener::SetVolume(engine::Platform::IsEditor() ? 0.25f : 0.5f);
  if (GameModel::IsFirstLaunch()) {
    AnalyticsLog::LogEvent("First Launch!");
    GameModel::SetFirstLaunch(false);
  }
  GameModel::mapInitialized = true;
  AnalyticsLog::LogEvent("Loaded Map Screen");
  engine::Screen::SetTargetFrameRate(60);
  engine::QualitySettings::Current().SetQualityLevel(0);
  engine::Time::SetTimeScale(1);
  // ShowZone and AnnounceUnlockedZone depend on this: with an empty table, zones answer as locked
  // with no stars, and there are no names.
  CampaignData::Init();
  currentZone = ZoneOfLevel(GameModel::GetLevel());
  ShowZone(currentZone);
  AnnounceUnlockedZone();
  SetFadeActive(false);
}

// Looks one zone ahead of the one shown and moves the player there the first time it is open. If
// zone 1 is shown and zone 2 has just opened, it notifies, marks 2 as announced, stores level 2
// and shows zone 2; the next Start finds level 2 and looks at zone 3. The name is indexed without
// a range test, so CampaignData::Init must have filled the names up to kLastZone.
void MapScreenController::AnnounceUnlockedZone() {
  if (currentZone >= kLastZone) return;
  const int next = currentZone + 1;
  if (CampaignData::IsZoneLocked(next) || CampaignData::IsZoneUnlockedNotificationShown(next)) return;
  if (NotificationWindow* window = _notificationWindow.Get())
    window->ShowNotification(Localization::GetText("UNLOCKED_A") + " " +
                             CampaignData::zoneNames[static_cast<size_t>(next)] + " !");
  // Stored even when there is no notification window, so the jump to the new zone happens once.
  CampaignData::SetZoneUnlockedNotificationShown(next);
  GameModel::SetLevel(next);
  ShowZone(next);
  if (engine::AudioSource* audio = _zoneUnlockedAudio.Get()) audio->Play();
}

void MapScreenController::Update() {
  if (engine::Input::GetKeyDown("escape")) engine::Platform::Quit();
}

// Rebuilds the screen for one zone. The old view is destroyed first, so repeated calls, as in
// Start when a zone is announced, do not pile up views. A missing view or text field is skipped
// and the rest is still updated.
void MapScreenController::ShowZone(int zone) {
  if (GameObject* old = zoneObject.Get()) world().Destroy(old);
  const bool locked = CampaignData::IsZoneLocked(zone);
  currentZone = zone;
  // Parks the circle far from the map, as no location is chosen in the new view;
  // LocationButton::OnPress brings it back.
  if (engine::Transform* circle = SelectCircle.Get()) circle->SetPosition({1000, 1000, 1000});
  zoneObject = ResourceSpawner::Spawn(kZonePrefix + std::to_string(zone), engine::Vector3(0));
  if (GameObject* view = zoneObject.Get())
    if (auto* ui = view->GetComponent<MapZoneUI>()) ui->Init(_mapCamera.Get(), locked);
  const int stars = CampaignData::GetZoneStars(zone);
  engine::Debug::Log("starsCollected = " + std::to_string(stars));
  if (engine::Text* t = _textCollectedStars.Get())
    t->text = std::to_string(stars) + "/" + std::to_string(CampaignData::GetLocationsCount(zone));
  if (engine::Text* t = _textZoneName.Get())
    t->text = zone >= 0 && zone < static_cast<int>(CampaignData::zoneNames.size())
                  ? CampaignData::zoneNames[static_cast<size_t>(zone)]
                  : "";
  // A location chosen in another zone is no longer on screen: both panels close and the choice goes.
  CloseObjectivesUI();
  if (LocationObjectivesUIOnMapNew* panel = _locationObjectivesUIOnMapNew.Get()) panel->CloseObjectives();
  locationInfo = nullptr;
  // -1 means no chosen zone; OnButtonStartMission then falls back to currentZone.
  selectedZone_ = -1;
  if (GameObject* lockedUi = _zoneLockedUI.Get()) lockedUi->SetActive(locked);
  if (locked)
    if (engine::Text* t = _textZoneLocked.Get()) t->text = ZoneLockedText(zone);
}

void MapScreenController::ShowCurrentZone() { ShowZone(currentZone); }

void MapScreenController::SetFadeActive(bool active) {
  if (engine::Animator* fade = _fadeToBlack.Get()) fade->gameObject().SetActive(active);
}

void MapScreenController::HideFade() { SetFadeActive(false); }

void MapScreenController::PlaySelectAudio() {
  if (engine::AudioSource* audio = _selectZoneAudio.Get()) audio->Play();
}

// The arrows run in a ring: next from kLastZone goes to 0, and previous from 0 goes to kLastZone.
// Locked zones are not skipped, and ShowZone shows their lock text.
void MapScreenController::OnButtonNextZone() { StepZone(currentZone >= kLastZone ? 0 : currentZone + 1); }

void MapScreenController::OnButtonPreviousZone() { StepZone(currentZone <= 0 ? kLastZone : currentZone - 1); }

// The arrows change the zone behind a short fade: the new view comes while the screen is black.
void MapScreenController::StepZone(int zone) {
  // Changed at once, though the view follows later, so a second press during the fade steps on
  // from the new zone. Two quick presses from zone 0 leave currentZone at 2, and ShowCurrentZone
  // reads it only when it runs.
  currentZone = zone;
  SetFadeActive(true);
  if (engine::Animator* fade = _fadeToBlack.Get()) fade->Play("FadeInBlack", 0, 0);
  // kShowZoneDelay has to be shorter than kHideFadeDelay, or the swap would be seen. The method
  // names are strings that match entries in Reflect, so rename both together.
  Invoke("ShowCurrentZone", kShowZoneDelay);
  Invoke("HideFade", kHideFadeDelay);
  PlaySelectAudio();
}

// Both button kinds choose the record they stand for, so the start always hands over the
// location that was pressed.
void MapScreenController::SelectLocation(int zone, int location) {
  locationInfo = CampaignData::GetLocation(zone, location);
  selectedLocationIndex = location;
  // Outside the table the record is null and the zone becomes -1, while selectedLocationIndex
  // keeps the number passed in; test locationInfo before using that index.
  selectedZone_ = locationInfo ? zone : -1;
}

void MapScreenController::OnPressLocationButtonNewUI(int zone, int location, const std::string& picture) {
  const bool locked = CampaignData::IsLocationLocked(zone, location);
  SelectLocation(zone, location);
  if (locked) {
    // The need-more-stars view is on the other panel; the new panel's SetNeedMoreStars does
    // nothing.
    if (auto* panel = _locationObjectivesUIOnMap.Get()) panel->SetNeedMoreStars(locationInfo, 0);
  } else {
    if (auto* panel = _locationObjectivesUIOnMapNew.Get()) panel->SetObjectives(locationInfo, location, picture);
    if (GameObject* banner = _privacyPolicy.Get()) banner->SendMessage("ClosePolicyBannerGUI");
  }
  PlaySelectAudio();
}

// Same path as OnPressLocationButtonNewUI, but without a picture, so both outcomes open on
// _locationObjectivesUIOnMap.
void MapScreenController::OnPressLocationButton(int zone, int location) {
  const bool locked = CampaignData::IsLocationLocked(zone, location);
  SelectLocation(zone, location);
  if (locked) {
    if (auto* panel = _locationObjectivesUIOnMap.Get()) panel->SetNeedMoreStars(locationInfo, 0);
  } else {
    if (auto* panel = _locationObjectivesUIOnMap.Get()) panel->SetObjectives(locationInfo);
    if (GameObject* banner = _privacyPolicy.Get()) banner->SendMessage("ClosePolicyBannerGUI");
  }
  PlaySelectAudio();
}

// Closes just this one panel; ShowZone closes the new one itself.
void MapScreenController::CloseObjectivesUI() {
  if (LocationObjectivesUIOnMap* panel = _locationObjectivesUIOnMap.Get()) panel->CloseObjectives();
}

void MapScreenController::OnButtonStartMission() {
  GameModel::locationInfo = locationInfo;
  // The zone of the chosen location, which the battle reads back to decide on the ending.
  GameModel::SetLevel(selectedZone_ >= 0 ? selectedZone_ : currentZone);
  // Without a chosen record the battle gets a null locationInfo and index -1, not an index left
  // from an earlier press.
  GameModel::selectedLocationIndex = locationInfo ? selectedLocationIndex : -1;
  engine::Debug::Log("MapScreenController OnButtonStartMission");
  SetFadeActive(true);
  if (engine::Animator* fade = _fadeToBlack.Get()) fade->Play("FadeBlack", 0, 0);
  PlaySelectAudio();
  // The delay gives the fade time to play; GameModel is already filled by then.
  Invoke("LoadBattleScene", kBattleLoadDelay);
}

void MapScreenController::LoadBattleScene() { engine::SceneManager::LoadScene(kBattleScene); }

void MapScreenController::LoadOutro() { engine::SceneManager::LoadScene(kOutroScene); }

}  // namespace game
