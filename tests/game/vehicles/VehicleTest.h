// The vehicle tests' world: a 200 x 200 walkable ground around the origin, vehicles spawned from
// their templates, plain units to shoot at and crush, and a scripted random stream.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/battle/ResourceSpawner.h"
#include "game/units/BaseCharacter.h"
#include "game/vehicles/VehicleCore.h"
#include "support/GameTest.h"

namespace testing_support {

class VehicleTest : public GameTest {
 protected:
  VehicleTest() {
    auto* ground = w().CreateObject("Ground")->AddComponent<engine::NavMeshSurface>();
    ground->size = {200, 0, 200};
    w().Module<engine::NavMesh>().Build();
  }

  engine::ScriptedRandom& Script() {
    auto s = std::make_unique<engine::ScriptedRandom>();
    auto* raw = s.get();
    w().SetRandom(std::move(s));
    return *raw;
  }
  /// The template at `path`, on the enemy's side (listed) or the player's (not listed), started (one
  /// frame) unless asked not to.
  template <class T = game::VehicleCore>
  T* SpawnVehicle(const std::string& path, engine::Vector3 p, bool enemy = true, bool start = true) {
    engine::GameObject* go = game::ResourceSpawner::Spawn(path, p);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return nullptr;
    auto* v = go->GetComponent<T>();
    EXPECT_NE(v, nullptr) << path;
    if (enemy) {
      v->SetIsEnemy();
      game::GameModel::RegisterEnemyTroop(&go->transform());
    }
    if (start) Frames(1);
    return v;
  }
  game::BaseCharacter* MakeUnit(engine::Vector3 p, bool enemy, bool listed = true) {
    engine::GameObject* go = w().CreateObject(enemy ? "EnemyUnit" : "PlayerUnit");
    go->transform().SetPosition(p);
    go->AddComponent<engine::BoxCollider>();
    auto* u = go->AddComponent<game::BaseCharacter>();
    u->lives = 100;
    u->_isEnemy = enemy;
    if (!listed) return u;
    if (enemy) game::GameModel::RegisterEnemyTroop(&go->transform());
    else game::GameModel::RegisterDeployedUnit(&go->transform());
    return u;
  }
  static bool In(const game::VehicleCore* v, game::VehicleCore::Action a) { return v->currentAction == a; }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (engine::GameObject* r : w().roots())
      if (r->name == name && !r->destroyRequested()) ++n;
    return n;
  }
  void ClearAllButGround() {
    for (engine::GameObject* r : w().roots())
      if (r->name != "Ground") w().DestroyImmediate(r);
  }
  void AddPlayerTroops(int n) {
    for (int i = 0; i < n; ++i) game::GameModel::PlayerTroops.emplace_back(&w().CreateObject("Troop")->transform());
  }
};

}  // namespace testing_support
