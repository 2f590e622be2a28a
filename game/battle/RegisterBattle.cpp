// The component types of the battle folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "engine/core/StateCodec.h"
#include "engine/core/Statics.h"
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
#include "game/battle/GameModel.h"
#include "game/battle/AdaptiveTimeScale.h"
#include "game/battle/Mobile.h"
#include "game/battle/PlayerUnitStartSpawner.h"
#include "game/battle/PlayerTroopCarrierUnitSpawner.h"
#include "game/battle/AllySpawnPoint.h"

namespace game {

// Tells the engine about the battle in three kinds of call: component types go into the type
// registry under a name, static fields are listed as part of the world's state, and reset
// functions are filed under a name and a scope. The scope sets how long a value lasts, so a class
// whose statics differ in lifetime has two reset entries, as Manager, GameController and
// CamController do. A new static needs its reset in the entry of the right scope, and a field
// entry too if a battle changes it.
void RegisterBattleTypes() {
  auto& r = engine::TypeRegistry::Instance();
  // Each string repeats its class's own spelling, down to the lower-case start of buttonStats. The
  // string is separate from the template argument, so renaming a class does not change the name it
  // is registered under.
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

  // The battle's statics. The game model, the castle battle's outcome flags and kill count, the
  // once-per-process checks and the camera settings live for the whole process; the instances,
  // the army's selection and the touch panel's flags belong to the world that set them.
  using engine::StaticsScope;
  // The reset is handed over by address and does not run here. Process scope keeps the model's
  // values when one world gives way to the next.
  engine::RegisterStatics("GameModel", StaticsScope::Process, &GameModel::RestoreProcessStartState);
  // What of them a battle changes is part of the world's state hash and dump.
  engine::RegisterStaticState("GameModel")
      .Field("gold", &GameModel::gold)
      .Field("playerCommand", &GameModel::playerCommand)
      .Field("enemyCommand", &GameModel::enemyCommand)
      .Field("PlayerTroops", &GameModel::PlayerTroops)
      .Field("castleEnemyUnits", &GameModel::castleEnemyUnits)
      .Field("playerUnitObjects", &GameModel::playerUnitObjects)
      .Field("deployedUnitTargets", &GameModel::deployedUnitTargets)
      .Field("enemyTroops", &GameModel::enemyTroops)
      .Field("enemyTroopObjects", &GameModel::enemyTroopObjects)
      .Field("deployedUnits", &GameModel::deployedUnits)
      .Field("vehicles", &GameModel::vehicles)
      .Field("currentBackgroundType", &GameModel::currentBackgroundType)
      .Field("fewTroopsThreshold", &GameModel::fewTroopsThreshold)
      .Field("veryFewTroopsThreshold", &GameModel::veryFewTroopsThreshold)
      .Field("manyTroopsThreshold", &GameModel::manyTroopsThreshold)
      .Field("vehicleDeathEnabled", &GameModel::vehicleDeathEnabled)
      .Field("battleStarted", &GameModel::battleStarted)
      .Field("battleTimeScale", &GameModel::battleTimeScale);
  // These three are listed as state of the world although they may outlive it: being part of the
  // hash and dump is independent of the scope under which a static is reset.
  engine::RegisterStaticState("Manager")
      .Field("gameOver", &Manager::gameOver)
      .Field("victory", &Manager::victory)
      .Field("enemiesKilled", &Manager::enemiesKilled);
  engine::RegisterStaticState("EnemySpawner").Field("Gold", &EnemySpawner::Gold);
  engine::RegisterStaticState("CharacterManager").Field("selectionMode", &CharacterManager::selectionMode);
  // The instance points at a component of one world, so it is cleared with that world; otherwise
  // code of the next world could take the old component for its own.
  engine::RegisterStatics("GameController", StaticsScope::World, [] { GameController::Instance = nullptr; });
  // An entry carries a single scope, so the once-per-process flag needs its own name beside the
  // instance's entry. With World scope the flag would be false again in each new world.
  engine::RegisterStatics("GameController.appStartLogged", StaticsScope::Process,
                          [] { GameController::appStartLogged = false; });
  engine::RegisterStatics("AdaptiveTimeScale", StaticsScope::Process, &AdaptiveTimeScale::ResetStatics);
  // Manager's statics are split by lifetime: this entry resets what belongs to one world, the next
  // one the outcome, which has to last beyond the battle's world.
  engine::RegisterStatics("Manager", StaticsScope::World, &Manager::ResetWorldStatics);
  engine::RegisterStatics("Manager.outcome", StaticsScope::Process, &Manager::ResetProcessStatics);
  engine::RegisterStatics("CharacterManager", StaticsScope::World, &CharacterManager::ResetStatics);
  engine::RegisterStatics("EnemySpawner", StaticsScope::World, &EnemySpawner::ResetStatics);
  engine::RegisterStatics("Mobile", StaticsScope::World, &Mobile::ResetStatics);
  engine::RegisterStatics("CamController", StaticsScope::Process, &CamController::ResetStatics);
  // The two panel references are cleared per world, while the rest of the camera's statics, reset
  // by the entry above, are kept for the process.
  engine::RegisterStatics("CamController.panels", StaticsScope::World, [] {
    CamController::mobileCamEnabled = nullptr;
    CamController::mobileMultiplayerCamEnabled = nullptr;
  });
  // This one is a plain position and not a reference, so its cleared state is the zero vector.
  engine::RegisterStatics("CameraAspect", StaticsScope::World, [] { CameraAspect::CameraStartPos = engine::Vector3(0); });
  engine::RegisterStatics("GameUI", StaticsScope::World, [] { GameUI::Instance = nullptr; });
  engine::RegisterStatics("Inertia", StaticsScope::World, [] { Inertia::Instance = nullptr; });
  engine::RegisterStatics("PinchZoom", StaticsScope::World, [] { PinchZoom::Instance = nullptr; });
  engine::RegisterStatics("FormationButtonsVisuals", StaticsScope::World,
                          [] { FormationButtonsVisuals::Instance = nullptr; });
  // The statics calls above do not go through r, so among the type registrations these three
  // directly follow Mobile. Moving them changes the fixed order.
  r.Register<PlayerUnitStartSpawner>("PlayerUnitStartSpawner");
  r.Register<PlayerTroopCarrierUnitSpawner>("PlayerTroopCarrierUnitSpawner");
  r.Register<AllySpawnPoint>("AllySpawnPoint");
}

}  // namespace game
