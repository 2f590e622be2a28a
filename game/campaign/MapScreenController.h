// The campaign map, scene "Map", the game's main menu: one zone at a time with its location
// buttons, star count and lock panel; a pressed location opens its objectives, the start button
// hands the chosen location to the game model and loads the castle battle; two arrows step through
// the zones; a zone newly opened by a victory is announced once.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/LocationInfo.h"
#include "game/campaign/LocationObjectivesUIOnMap.h"
#include "game/campaign/LocationObjectivesUIOnMapNew.h"
#include "game/campaign/NotificationWindow.h"

namespace game {

class MapScreenController : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Map";
  static constexpr const char* kBattleScene = "CastleBattle";
  static constexpr const char* kOutroScene = "Outro0";
  static constexpr const char* kZonePrefix = "MenuMap/ZonesNewUI/MapZone";
  static constexpr int kLastZone = 3;
  static constexpr float kShowZoneDelay = 0.1f;
  static constexpr float kHideFadeDelay = 0.4f;
  static constexpr float kBattleLoadDelay = 1;

  engine::Ref<LocationObjectivesUIOnMap> _locationObjectivesUIOnMap;
  engine::Ref<LocationObjectivesUIOnMapNew> _locationObjectivesUIOnMapNew;
  engine::Ref<engine::Text> _textCollectedStars;
  engine::Ref<engine::Text> _textZoneName;
  engine::Ref<engine::Animator> _fadeToBlack;
  engine::Ref<engine::Camera> _mapCamera;
  engine::Ref<engine::Text> _textZoneLocked;
  engine::Ref<engine::GameObject> _zoneLockedUI;
  engine::Ref<NotificationWindow> _notificationWindow;
  engine::Ref<engine::AudioSource> _selectZoneAudio;
  engine::Ref<engine::AudioSource> _zoneUnlockedAudio;
  engine::Ref<engine::GameObject> _privacyPolicy;  ///< the privacy banner; closed when a location opens
  engine::Ref<engine::Transform> SelectCircle;

  std::shared_ptr<LocationInfo> locationInfo;  ///< the location last chosen; null for none
  engine::Ref<engine::GameObject> zoneObject;  ///< the zone view shown
  int currentZone = 0;
  int selectedLocationIndex = 0;

  static inline engine::Ref<MapScreenController> Instance;

  /// The zone the map opens on for a stored "LEVEL": the army battle raises the same value past the
  /// last zone, so it is held to 0..3.
  static int ZoneOfLevel(int storedLevel);
  /// The lock panel's text for a locked zone.
  static std::string ZoneLockedText(int zone);

  // Button handlers.
  void OnButtonNextZone();
  void OnButtonPreviousZone();
  void OnButtonStartMission();
  void LoadOutro();
  void CloseObjectivesUI();
  void OnPressLocationButton(int zone, int location);
  void OnPressLocationButtonNewUI(int zone, int location, const std::string& picture);

  void ShowZone(int zone);
  // Timed calls by name.
  void ShowCurrentZone();
  void HideFade();
  void LoadBattleScene();

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<MapScreenController>& r);

 private:
  void AnnounceUnlockedZone();
  void SelectLocation(int zone, int location);
  void StepZone(int zone);
  void SetFadeActive(bool active);
  void PlaySelectAudio();
  int selectedZone_ = -1;  ///< zone of the chosen location; -1 for none
};

}  // namespace game
