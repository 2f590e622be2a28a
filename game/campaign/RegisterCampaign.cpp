// The component types of this folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "engine/core/Statics.h"
#include "game/GameTypes.h"
#include "game/campaign/ButtonSelectCharacter.h"
#include "game/campaign/EnableTabOnLevel.h"
#include "game/campaign/UnitsSelectTabs.h"
#include "game/campaign/UnitsSelectUI.h"
#include "game/campaign/LoadLevelGame.h"
#include "game/campaign/OutroScene.h"
#include "game/campaign/MapScreenController.h"
#include "game/campaign/MapZoneUI.h"
#include "game/campaign/MapZoneButtons.h"
#include "game/campaign/LocationButton.h"
#include "game/campaign/LocationButtonNew.h"
#include "game/campaign/LocationObjectivesUIOnMap.h"
#include "game/campaign/LocationObjectivesUIOnMapNew.h"
#include "game/campaign/VictoryStars.h"
#include "game/campaign/NotificationUI.h"
#include "game/campaign/NotificationWindow.h"
#include "game/campaign/ColorSelectController.h"
#include "game/campaign/ColorSelectButton.h"
#include "game/campaign/UnitColors.h"
#include "game/campaign/ButtonCharacterColors.h"
#include "game/campaign/PlaceTutorial.h"
#include "game/campaign/Settings.h"
#include "game/campaign/TutorialController.h"
#include "game/campaign/TutorialArrowFirstMission.h"

namespace game {

// Makes the campaign's component types known to the engine's type registry by name, then registers
// a World-scope reset for the classes here that keep static state. The resets clear the shared
// Instance references and counters, so a new static in one of these classes needs its reset added
// here or in that class's ResetStatics.
void RegisterCampaignTypes() {
  auto& r = engine::TypeRegistry::Instance();
  // Each string repeats its class's name, but the two are independent: renaming a class leaves the
  // registered name unchanged until the string is edited too.
  r.Register<UnitsSelectUI>("UnitsSelectUI");
  r.Register<UnitsSelectTabs>("UnitsSelectTabs");
  r.Register<EnableTabOnLevel>("EnableTabOnLevel");
  r.Register<ButtonSelectCharacter>("ButtonSelectCharacter");
  r.Register<LoadLevelGame>("LoadLevelGame");
  r.Register<OutroScene>("OutroScene");
  r.Register<MapScreenController>("MapScreenController");
  r.Register<MapZoneUI>("MapZoneUI");
  r.Register<MapZoneButtons>("MapZoneButtons");
  r.Register<LocationButton>("LocationButton");
  r.Register<LocationButtonNew>("LocationButtonNew");
  r.Register<LocationObjectivesUIOnMap>("LocationObjectivesUIOnMap");
  r.Register<LocationObjectivesUIOnMapNew>("LocationObjectivesUIOnMapNew");
  r.Register<VictoryStars>("VictoryStars");
  r.Register<NotificationUI>("NotificationUI");
  // A separate window from NotificationUI, with its own Instance: this one leaves time running,
  // the other stops it.
  r.Register<NotificationWindow>("NotificationWindow");
  r.Register<ColorSelectController>("ColorSelectController");
  r.Register<ColorSelectButton>("ColorSelectButton");
  r.Register<UnitColors>("UnitColors");
  r.Register<ButtonCharacterColors>("ButtonCharacterColors");
  r.Register<PlaceTutorial>("PlaceTutorial");
  r.Register<Settings>("Settings");
  r.Register<TutorialController>("TutorialController");
  r.Register<TutorialArrowFirstMission>("TutorialArrowFirstMission");
  using engine::StaticsScope;
  // These two classes supply their own ResetStatics; the entries below do the work in a lambda.
  engine::RegisterStatics("ColorSelectController", StaticsScope::World, &ColorSelectController::ResetStatics);
  engine::RegisterStatics("Settings", StaticsScope::World, &Settings::ResetStatics);
  engine::RegisterStatics("MapScreenController", StaticsScope::World, [] { MapScreenController::Instance = nullptr; });
  engine::RegisterStatics("NotificationWindow", StaticsScope::World, [] { NotificationWindow::Instance = nullptr; });
  // After this reset NotificationRelay finds no window and drops messages with a warning, until a
  // NotificationUI runs Start and sets Instance again.
  engine::RegisterStatics("NotificationUI", StaticsScope::World, [] { NotificationUI::Instance = nullptr; });
  engine::RegisterStatics("UnitsSelectUI", StaticsScope::World, [] { UnitsSelectUI::Instance = nullptr; });
  // Clears the reference only; whether the hint is finished is kept by GameModel and is not
  // touched here.
  engine::RegisterStatics("PlaceTutorial", StaticsScope::World, [] { PlaceTutorial::Instance = nullptr; });
  // Plain counters rather than a reference, set to 0 so that no count carries over past a reset.
  engine::RegisterStatics("TutorialController", StaticsScope::World, [] {
    TutorialController::TrainedGoldMiners = 0;
    TutorialController::TrainedSoldiers = 0;
  });
}

}  // namespace game
