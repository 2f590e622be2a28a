// The shipped foot-unit templates carry their weapons: ranged kinds have a wired ranged attack
// controller with a loadable projectile and actually launch it at an enemy in range; melee kinds
// have none; soldier shots deal no projectile damage of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/battle/ResourceSpawner.h"
#include "game/units/Arrow.h"
#include "game/units/Character.h"
#include "game/units/archer.h"
#include "support/GameTest.h"

namespace {

using engine::GameObject;
using game::archer;
using game::Arrow;
using game::Character;
using game::GameModel;

// The soldier retreats from any target nearer than this once it carries a controller.
constexpr float kRangedRetreatDistance = 15;

struct Kind {
  const char* path;
  const char* projectile;  // nullptr: fights hand to hand
  bool throws;             // throws grenades
  bool enemy;              // the side this kind fights on
};

const Kind kKinds[] = {
    {"Units/PistolA", "Projectiles/Bullet", false, false},
    {"Troops/Pistolman", "Projectiles/Bullet", false, false},
    {"Units/CSG36", "Projectiles/Bullet", false, false},
    {"Units/CSRPG", "Projectiles/Shell", false, false},
    {"Troops/Rifleman", "Projectiles/Bullet", false, false},
    {"Troops/Grenadier", "Projectiles/Bullet", true, false},
    {"Troops/Archer", "Projectiles/Arrow", false, false},
    {"Units/DarkMechLightA", "Projectiles/Bullet", false, true},
    {"Units/DarkMechLightB", "Projectiles/Bullet", false, true},
    {"Units/DarkMechLightD", "Projectiles/Bullet", false, true},
    {"Units/DarkMechLightE", "Projectiles/Shell", false, true},
    {"Troops/Swordsman", nullptr, false, false},
    {"Troops/Wizard", nullptr, false, false},
    {"Troops/Mage", nullptr, false, false},
    {"Troops/Skeleton", nullptr, false, false},
    {"Units/DarkMechLightC", nullptr, false, true},
};

class FootTemplatesTest : public testing_support::GameTest {
 protected:

  // Open ground at the battlefield's height of 3, solid so that shots burst on it.
  void Ground() {
    GameObject* g = w().CreateObject("Ground");
    g->transform().SetPosition({0, 3, 0});
    g->AddComponent<engine::NavMeshSurface>()->size = {200, 0, 200};
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->center = {0, -0.5f, 0};
    box->size = {200, 1, 200};
    ASSERT_TRUE(engine::NavMesh::Current().Build());
  }

  // A unit of the opposing side that stands still and does not die.
  GameObject* Dummy(engine::Vector3 p, bool enemy) {
    GameObject* go = w().CreateObject("Dummy");
    go->tag = "Enemy";
    go->transform().SetPosition(p);
    go->AddComponent<engine::CapsuleCollider>();
    go->AddComponent<game::BaseCharacter>()->lives = 100000;
    if (enemy) GameModel::RegisterEnemyTroop(&go->transform());
    else GameModel::RegisterDeployedUnit(&go->transform());
    return go;
  }
};

TEST_F(FootTemplatesTest, RangedKindsCarryAWiredControllerMeleeKindsNone) {
  Ground();
  float x = -60;
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.path);
    GameObject* go = game::ResourceSpawner::Spawn(k.path, {x += 6, 3, 40});
    ASSERT_NE(go, nullptr);
    auto* c = go->GetComponent<Character>();
    ASSERT_NE(c, nullptr);
    auto* a = go->GetComponent<archer>();
    if (!k.projectile) {
      EXPECT_EQ(a, nullptr);
      EXPECT_FALSE(c->_archer);
      EXPECT_FALSE(c->_canThrowGrenade);
      continue;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(c->_archer.Get(), a) << "the soldier drives its own controller";
    EXPECT_EQ(a->_character.Get(), c);
    EXPECT_EQ(a->arrow.path(), k.projectile);
    std::string error;
    EXPECT_NE(engine::Resources::TryLoad<engine::Template>(k.projectile, error), nullptr) << error;
    ASSERT_TRUE(a->arrowSpawner);
    EXPECT_EQ(a->arrowSpawner->parent(), &go->transform());
    EXPECT_GT(a->arrowSpawner->position().y, 3.5f) << "shots leave the weapon above the ground";
    EXPECT_EQ(a->_animation.Get(), c->_animation.Get()) << "both follow the soldier's clip player";
    ASSERT_EQ(a->_particles.size(), 1u);
    EXPECT_TRUE(a->_particles[0]);
    EXPECT_EQ(c->_canThrowGrenade, k.throws);
    if (k.throws) {
      EXPECT_TRUE(a->_grenadePos);
    }
    // A ranged soldier whose reach ends inside its retreat distance would fall back at every check.
    EXPECT_GT(c->minAttackDistance, kRangedRetreatDistance);
  }
  Frames(2);
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

TEST_F(FootTemplatesTest, SoldierShotsCarryNoDamageButTheRocketsSplashIsSmall) {
  // The soldier deals a shot's damage every frame; a bullet or an arrow adds none of its own, and
  // a rocket's splash stays a small share of what its shooter deals.
  for (const char* p : {"Projectiles/Bullet", "Projectiles/Arrow", "Projectiles/Shell"}) {
    SCOPED_TRACE(p);
    std::string error;
    auto t = engine::Resources::TryLoad<engine::Template>(p, error);
    ASSERT_NE(t, nullptr) << error;
    GameObject* go = engine::Instantiate(*t, {0, 50, 0}, engine::math::Identity());
    ASSERT_NE(go, nullptr);
    auto* arrow = go->GetComponent<Arrow>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(go->GetComponent<engine::Rigidbody>(), nullptr) << "the launcher pushes it";
    if (std::string(p) == "Projectiles/Shell") {
      EXPECT_TRUE(arrow->_splashDamage);
      EXPECT_LE(arrow->_splashDamageAmount * 1.3f * 0.5f, 5.f) << "average splash to a soldier";
      EXPECT_LE(arrow->_baseDamage, 0.5f);
    } else {
      EXPECT_FALSE(arrow->_splashDamage);
    }
  }
}

TEST_F(FootTemplatesTest, RangedSoldierLaunchesAProjectileAtAnEnemyInRange) {
  Ground();
  GameModel::battleStarted = true;  // the soldier takes the attack order as it starts
  for (const Kind& k : kKinds) {
    if (!k.projectile) continue;
    SCOPED_TRACE(k.path);
    for (Arrow* old : w().FindObjectsOfType<Arrow>()) w().Destroy(&old->gameObject());
    GameModel::deployedUnits.clear();
    GameModel::deployedUnitTargets.clear();
    GameModel::enemyTroopObjects.clear();
    GameModel::enemyTroops.clear();
    GameModel::PlayerTroops.clear();

    // 17 away: inside every ranged kind's reach, outside its retreat distance.
    GameObject* target = Dummy({17, 3, 0}, !k.enemy);
    GameObject* go = game::ResourceSpawner::Spawn(k.path, {0, 3, 0});
    ASSERT_NE(go, nullptr);
    auto* c = go->GetComponent<Character>();
    if (k.enemy) {
      c->SetIsEnemy();
      GameModel::RegisterEnemyTroop(&go->transform());
    } else {
      GameModel::RegisterDeployedUnit(&go->transform());
    }

    Arrow* shot = nullptr;
    const float start = engine::Time::time();
    while (!shot && engine::Time::time() - start < 5.f) {
      Frames(1);
      for (Arrow* a : w().FindObjectsOfType<Arrow>())
        if (a->arrowOwner.Get() == go) shot = a;
    }
    ASSERT_NE(shot, nullptr) << "no projectile within 5 s";
    EXPECT_EQ(c->currentTarget.Get(), &target->transform());
    EXPECT_EQ(shot->IsEnemy, k.enemy) << "the shot carries its shooter's side";
    Frames(2);  // the launch comes in the late frame
    ASSERT_TRUE(shot);
    auto* body = shot->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->velocity().x, 5.f) << "launched towards the target";
    EXPECT_GT(body->velocity().y, 0.f) << "on an arc";

    w().Destroy(go);
    w().Destroy(target);
    Frames(1);
  }
}

}  // namespace
