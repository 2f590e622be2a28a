// Every vehicle kind on the shared core: the start-up, off-mesh and death rules each kind states
// in its row, the agent's start-up window, and each unit template loading, firing and dying once.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/battle/UnitType.h"
#include "game/units/Character.h"
#include "game/vehicles/TankCharacter.h"
#include "game/vehicles/TankCharacterAnimated.h"
#include "game/vehicles/TankCharacterHumvee.h"
#include "game/vehicles/TankCharacterMissiles.h"
#include "game/vehicles/TankCharacterMissilesAnimated.h"
#include "game/vehicles/TankCharacterMultipleFirePos.h"
#include "game/vehicles/TankCharacterNoTurret.h"
#include "game/vehicles/TurretCharacter.h"
#include "VehicleTest.h"

namespace {

using engine::Vector3;
using game::GameModel;
using game::VehicleCore;

// One row per kind, as its template is shipped.
struct Kind {
  const char* path;
  const char* wreck;        // what its death leaves; null: its death clip, then nothing
  bool logsStart;           // " TANK ONSTART "
  bool joinsVehicles;
  bool drivesAfterPlay;     // spawned after play, it drives without a further order
  bool waitsForPermission;  // its death waits for vehicleDeathEnabled
  enum { Quiet, Full, Stays } offMesh;  // after starts of driving off the mesh
};

const Kind kKinds[] = {
    {"Units/DarkTankM3A3", nullptr, true, true, true, false, Kind::Quiet},
    {"Units/DarkTankDroneS", "DarkTankDroneWreck", false, true, true, false, Kind::Full},
    {"Units/DarkTankHumvee", "DarkTankHumveeWreck", false, true, true, true, Kind::Quiet},
    {"Units/DarkTankHumveeB", "DarkTankHumveeWreck", false, true, true, true, Kind::Quiet},
    {"Units/DarkTankMissiles", "DarkTankMissilesWreck", false, true, true, true, Kind::Quiet},
    {"Units/MechDarkA", nullptr, false, false, true, true, Kind::Full},
    {"Units/DarkTankSpiderA", "DarkTankSpiderAWreck", true, true, false, true, Kind::Stays},
    {"Units/DarkTankDrone", "DarkTankDroneWreck", true, true, false, false, Kind::Stays},
};

class VehicleKindsTest : public testing_support::VehicleTest {};

TEST_F(VehicleKindsTest, EachKindStartsDiesAndLeavesItsRemainsByItsRow) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.path);
    GameModel::RestoreProcessStartState();
    game::Manager::ResetStatics();
    log.Clear();
    GameModel::battleStarted = true;
    VehicleCore* v = SpawnVehicle(k.path, {0, 0, 0});
    ASSERT_NE(v, nullptr);
    engine::Ref<VehicleCore> ref(v);
    EXPECT_TRUE(v->IsTank);
    EXPECT_EQ(log.Contains(" TANK ONSTART "), k.logsStart);
    EXPECT_EQ(GameModel::vehicles.size(), k.joinsVehicles ? 1u : 0u);
    w().RunFor(0.3f);
    EXPECT_EQ(In(v, &VehicleCore::ActionMovingToOpponent), k.drivesAfterPlay);
    GameModel::OrderEnemyAttack();
    EXPECT_TRUE(In(v, &VehicleCore::ActionMovingToOpponent)) << "an attack order sets every kind driving";

    GameModel::vehicleDeathEnabled = false;
    v->lives = -1;
    Frames(2);
    EXPECT_EQ(static_cast<bool>(ref), k.waitsForPermission);
    GameModel::vehicleDeathEnabled = true;
    Frames(1);
    EXPECT_TRUE(!ref || v->dead());
    EXPECT_EQ(game::Manager::enemiesKilled, 1) << "one kill";
    EXPECT_TRUE(GameModel::vehicles.empty());
    EXPECT_TRUE(GameModel::enemyTroopObjects.empty());
    if (k.wreck) {
      EXPECT_EQ(CountNamed(k.wreck), 1);
    }
    Frames(1);
    EXPECT_EQ(game::Manager::enemiesKilled, 1) << "still one kill";
    ClearAllButGround();
  }
}

TEST_F(VehicleKindsTest, StartingToDriveOffTheMeshEndsByTheKindsRule) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.path);
    GameModel::RestoreProcessStartState();
    game::Manager::ResetStatics();
    GameModel::battleStarted = true;
    VehicleCore* v = SpawnVehicle(k.path, {500, 0, 0});
    engine::Ref<VehicleCore> ref(v);
    w().RunFor(0.2f);
    for (int i = 0; i < 40 && ref && !v->dead(); ++i) {
      GameModel::OrderEnemyAttack();
      Frames(1);
    }
    Frames(1);
    const bool gone = !ref || v->dead();
    EXPECT_EQ(gone, k.offMesh != Kind::Stays);
    EXPECT_EQ(game::Manager::enemiesKilled, k.offMesh == Kind::Stays ? 0 : 1);
    if (k.wreck) {
      EXPECT_EQ(CountNamed(k.wreck), k.offMesh == Kind::Full ? 1 : 0) << "a quiet death leaves nothing";
    }
    ClearAllButGround();
  }
}

TEST_F(VehicleKindsTest, AnAttackOrderWhileTheAgentIsAwayWaitsForItAndThenDrives) {
  for (const char* path : {"Units/DarkTankHumvee", "Units/DarkTankMissiles", "Units/DarkTankSpiderA",
                           "Units/DarkTankDrone", "Units/DarkTankM3A3"}) {
    SCOPED_TRACE(path);
    GameModel::RestoreProcessStartState();
    game::Manager::ResetStatics();
    VehicleCore* v = SpawnVehicle(path, {0, 0, 0});
    engine::Ref<VehicleCore> ref(v);
    w().RunFor(0.04f);
    ASSERT_FALSE(v->agent->enabled());
    GameModel::OrderEnemyAttack();
    w().RunFor(0.5f);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(v->dead()) << "the start-up window is not off the mesh";
    EXPECT_EQ(game::Manager::enemiesKilled, 0);
    EXPECT_TRUE(In(v, &VehicleCore::ActionMovingToOpponent)) << "it drives once the agent is back";
    ClearAllButGround();
  }
}

// Every unit kind's template loads, fires at a lone opponent, and dies once.
TEST_F(VehicleKindsTest, EveryUnitTemplateLoadsFightsAndDiesOnce) {
  for (int i = 2; i < game::kUnitTypeCount; ++i) {
    const auto type = static_cast<game::UnitType>(i);
    const std::string path = game::UnitTemplatePath(type);
    SCOPED_TRACE(path);
    std::string error;
    ASSERT_NE(engine::Resources::TryLoad<engine::Template>(path, error), nullptr) << error;
    GameModel::RestoreProcessStartState();
    game::Manager::ResetStatics();
    engine::GameObject* go = game::ResourceSpawner::Spawn(path, {0, 0, 0});
    ASSERT_NE(go, nullptr);
    auto* unit = go->GetComponent<game::BaseCharacter>();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->UnitType, type);
    auto* vehicle = go->GetComponent<VehicleCore>();
    if (!vehicle) {
      w().DestroyImmediate(go);
      continue;  // the foot kinds fight in their own tests
    }
    const bool tower = go->GetComponent<game::TurretCharacter>() != nullptr;
    if (tower) go->transform().SetPosition({-450, 0, 0});  // a tower elsewhere is removed as misplaced
    unit->SetIsEnemy();
    GameModel::RegisterEnemyTroop(&go->transform());
    Frames(1);
    engine::Ref<VehicleCore> ref(vehicle);
    game::BaseCharacter* opponent = MakeUnit(go->transform().position() + Vector3(0, 0, 22), false);
    opponent->lives = 1e6f;
    GameModel::OrderEnemyAttack();
    log.Clear();
    w().RunFor(4);
    EXPECT_TRUE(log.Contains("TANK SHELL: ") || log.Contains("TANK STREAK: ") || log.Contains("TANK MISSILE: "))
        << "it fired at the opponent";
    vehicle->lives = -1;
    Frames(1);
    EXPECT_TRUE(!ref || vehicle->dead());
    EXPECT_EQ(game::Manager::enemiesKilled, 1);
    ClearAllButGround();
  }
}

TEST_F(VehicleKindsTest, MeleeSoldiersGetCloseEnoughToStrikeEveryVehicleKind) {
  // A sword strikes from 3 of a unit's centre; a vehicle whose body keeps soldiers farther off
  // cannot be beaten by foot troops at all.
  for (int i = 2; i < game::kUnitTypeCount; ++i) {
    const std::string path = game::UnitTemplatePath(static_cast<game::UnitType>(i));
    GameModel::RestoreProcessStartState();
    engine::GameObject* go = game::ResourceSpawner::Spawn(path, {0, 0, 0});
    ASSERT_NE(go, nullptr) << path;
    auto* vehicle = go->GetComponent<VehicleCore>();
    if (!vehicle) {
      w().DestroyImmediate(go);
      continue;
    }
    SCOPED_TRACE(path);
    // Listed as an enemy but of neither side, so it stays idle and a tower keeps its place.
    GameModel::RegisterEnemyTroop(&go->transform());
    Frames(1);
    vehicle->lives = 1e6f;
    engine::GameObject* sword = game::ResourceSpawner::Spawn("Troops/Swordsman", {0, 0, 6});
    ASSERT_NE(sword, nullptr);
    GameModel::RegisterDeployedUnit(&sword->transform());
    Frames(1);
    // It runs straight at the vehicle, without the detours of its run offsets.
    auto* swordsman = sword->GetComponent<game::Character>();
    ASSERT_NE(swordsman, nullptr);
    swordsman->CancelInvoke("PickRunOffset");
    swordsman->runOffset = Vector3(0);
    GameModel::OrderPlayerAttack();
    w().RunFor(5);
    EXPECT_LT(vehicle->lives, 1e6f) << "the swordsman never struck it " << engine::math::Distance(sword->transform().position(), go->transform().position());
    ClearAllButGround();
  }
}

}  // namespace
