// The component types of the battle folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/battle/UnitsRegistry.h"
#include "game/battle/Castle.h"
#include "game/battle/Manager.h"
#include "game/battle/buttonStats.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameUI.h"
#include "game/battle/GoldField.h"
#include "game/battle/CharacterBuildSliderProgress.h"
#include "game/battle/ResourceBucketVisuals.h"
#include "game/battle/CameraAspect.h"
#include "game/battle/PinchZoom.h"
#include "game/battle/Inertia.h"
#include "game/battle/MoveCamera.h"
#include "game/battle/CamController.h"
#include "game/battle/FormationButtonsVisuals.h"
#include "game/battle/FormationButton.h"
#include "game/battle/RemoveNearbyFormationButtons.h"
#include "game/battle/UnitActionsButtons.h"
#include "game/battle/EnemySpawnPoint.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameController.h"
#include "game/battle/AdaptiveTimeScale.h"
#include "game/battle/Mobile.h"
#include "game/battle/PlayerUnitStartSpawner.h"
#include "game/battle/PlayerTroopCarrierUnitSpawner.h"
#include "game/battle/AllySpawnPoint.h"

namespace game {

void RegisterBattleTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<UnitsRegistry>("UnitsRegistry");
  r.Register<Castle>("Castle");
  r.Register<Manager>("Manager");
  r.Register<buttonStats>("buttonStats");
  r.Register<CharacterManager>("CharacterManager");
  r.Register<GameUI>("GameUI");
  r.Register<GoldField>("GoldField");
  r.Register<CharacterBuildSliderProgress>("CharacterBuildSliderProgress");
  r.Register<ResourceBucketVisuals>("ResourceBucketVisuals");
  r.Register<CameraAspect>("CameraAspect");
  r.Register<PinchZoom>("PinchZoom");
  r.Register<Inertia>("Inertia");
  r.Register<MoveCamera>("MoveCamera");
  r.Register<CamController>("CamController");
  r.Register<FormationButtonsVisuals>("FormationButtonsVisuals");
  r.Register<FormationButton>("FormationButton");
  r.Register<RemoveNearbyFormationButtons>("RemoveNearbyFormationButtons");
  r.Register<UnitActionsButtons>("UnitActionsButtons");
  r.Register<EnemySpawnPoint>("EnemySpawnPoint");
  r.Register<EnemySpawner>("EnemySpawner");
  r.Register<GameController>("GameController");
  r.Register<AdaptiveTimeScale>("AdaptiveTimeScale");
  r.Register<Mobile>("Mobile");
  r.Register<PlayerUnitStartSpawner>("PlayerUnitStartSpawner");
  r.Register<PlayerTroopCarrierUnitSpawner>("PlayerTroopCarrierUnitSpawner");
  r.Register<AllySpawnPoint>("AllySpawnPoint");
}

}  // namespace game
