// Energy balls and repair spheres: whom each picks, the flight, the strike and its scripted
// damage, the fading trail, the release every 2 s and its side; the sphere's wait for the enemy's
// order, its search, healing, charge, size over tanks and end with its medic.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/media/ParticleSystem.h"
#include "game/battle/GameModel.h"
#include "game/battle/ResourceSpawner.h"
#include "game/presentation/DestroyAfterTime.h"
#include "game/units/Character.h"
#include "game/units/EnergyBall.h"
#include "game/units/RepairSphere.h"
#include "game/units/ShootEnergyBall.h"
#include "support/GameTest.h"

namespace {

using engine::GameObject;
using engine::ScriptedRandom;
using engine::Vector3;
using game::BaseCharacter;
using game::Character;
using game::EnergyBall;
using game::GameModel;
using game::RepairSphere;

class EnergyBallRepairSphereTest : public testing_support::GameTest {
 protected:
  ScriptedRandom& Script() {
    auto s = std::make_unique<ScriptedRandom>();
    ScriptedRandom* raw = s.get();
    w().SetRandom(std::move(s));
    return *raw;
  }
  // A soldier that stands still: no clip player, so it never acts on its own.
  Character* Soldier(const char* name, Vector3 at, float lives = 100) {
    GameObject* go = w().CreateObject(name);
    go->transform().SetPosition(at);
    auto* c = go->AddComponent<Character>();
    c->lives = lives;
    return c;
  }
  EnergyBall* Ball(Vector3 at, bool enemy) {
    GameObject* go = game::ResourceSpawner::Spawn("Game/EnergyBall", at);
    EXPECT_TRUE(go);
    auto* b = go->GetComponent<EnergyBall>();
    if (enemy) b->SetIsEnemy();
    return b;
  }
  RepairSphere* Sphere(GameObject* owner, bool enemy) {
    GameObject* go = w().CreateObject("RepairSphere");
    go->transform().SetParent(&owner->transform(), false);
    go->transform().SetLocalPosition({0, 2, 0});
    auto* s = go->AddComponent<RepairSphere>();
    s->Owner = owner;
    s->_isEnemy = enemy;
    return s;
  }
  int Balls() { return static_cast<int>(w().FindObjectsOfType<EnergyBall>().size()); }
};

TEST_F(EnergyBallRepairSphereTest, BallsPickTheNearestOfTheOpposingCastleListAndStrikeForAScriptedDraw) {
  Character* castleEnemyFar = Soldier("CastleEnemyFar", {30, 0, 0});
  Character* castleEnemyNear = Soldier("CastleEnemyNear", {10, 0, 0});
  Character* playerUnit = Soldier("PlayerUnit", {-10, 0, 0});
  GameModel::castleEnemyUnits = {&castleEnemyFar->gameObject(), nullptr, &castleEnemyNear->gameObject()};
  GameModel::playerUnitObjects = {&playerUnit->gameObject()};

  // (ball side, struck unit, where in the damage range 0..6 the draw falls, the damage)
  const struct {
    bool enemy;
    Character* struck;
    float draw;
    int damage;
  } cases[] = {{false, castleEnemyNear, 1, 6}, {false, castleEnemyNear, 0, 0}, {true, playerUnit, 0.5f, 3}};
  for (const auto& c : cases) {
    Script().Real(c.draw);
    const float before = c.struck->lives;
    EnergyBall* ball = Ball({0, 0, 0}, c.enemy);
    engine::Ref<GameObject> ballObject = &ball->gameObject();
    Frames(1);
    ASSERT_EQ(ball->target.Get(), &c.struck->transform());
    // 10 per second to a point 2 above the unit: about 1 s for 10.2.
    Frames(55);
    EXPECT_EQ(c.struck->lives, before) << "still flying";
    Frames(10);
    EXPECT_FALSE(ballObject) << "gone on arrival";
    EXPECT_EQ(c.struck->lives, before - static_cast<float>(c.damage));
  }
  EXPECT_EQ(castleEnemyFar->lives, 100);
}

TEST_F(EnergyBallRepairSphereTest, ABallWithNothingToHitFadesAtOnceLeavingItsTrail) {
  EnergyBall* ball = Ball({0, 0, 0}, false);
  engine::Ref<GameObject> ballObject = &ball->gameObject();
  auto* trail = ball->gameObject().GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_TRUE(trail);
  engine::Ref<GameObject> trailObject = &trail->gameObject();
  Frames(2);
  EXPECT_FALSE(ballObject);
  ASSERT_TRUE(trailObject) << "the trail fades where it is";
  EXPECT_EQ(trailObject->transform().parent(), nullptr);
  EXPECT_FALSE(trail->emissionEnabled);
  EXPECT_TRUE(trailObject->GetComponent<game::DestroyAfterTime>());
}

TEST_F(EnergyBallRepairSphereTest, ABallThatCannotArriveFadesAfter20sAndAGoneSoldierIsNotStruck) {
  Character* far = Soldier("Far", {500, 0, 0});
  GameModel::castleEnemyUnits = {&far->gameObject()};
  engine::Ref<GameObject> ball = &Ball({0, 0, 0}, false)->gameObject();
  Frames(60 * 19);
  EXPECT_TRUE(ball);
  Frames(60 * 2);
  EXPECT_FALSE(ball);

  // A soldier whose component was switched off at victory keeps its lives.
  Character* near = Soldier("Near", {2, 0, 0});
  GameModel::castleEnemyUnits = {&near->gameObject()};
  near->SetEnabled(false);
  Script().Int(6);
  ball = &Ball({0, 0, 0}, false)->gameObject();
  Frames(30);
  EXPECT_FALSE(ball);
  EXPECT_EQ(near->lives, 100);
}

TEST_F(EnergyBallRepairSphereTest, ACarrierReleasesABallEvery2sOfItsObjectsSide) {
  // (carrier's tag, ball of the enemy): a unit set as an enemy but not tagged so counts as a player's.
  for (const auto& [tag, enemy] : {std::pair{"Enemy", true}, std::pair{"Untagged", false}}) {
    for (EnergyBall* b : w().FindObjectsOfType<EnergyBall>()) w().DestroyImmediate(&b->gameObject());
    Character* mage = Soldier("Mage", {0, 0, 0});
    mage->SetIsEnemy();
    mage->gameObject().tag = tag;
    // Something to fly at, far off, so the balls stay in the air.
    GameModel::castleEnemyUnits = GameModel::playerUnitObjects = {&Soldier("Target", {0, 0, 300})->gameObject()};
    auto* shooter = mage->gameObject().AddComponent<game::ShootEnergyBall>();
    shooter->_character = mage;
    Frames(110);
    EXPECT_EQ(Balls(), 0) << tag;
    Frames(20);
    ASSERT_EQ(Balls(), 1) << tag;
    EXPECT_EQ(w().FindObjectsOfType<EnergyBall>()[0]->_isEnemy, enemy) << tag;
    Frames(120);
    EXPECT_EQ(Balls(), 2) << tag;
    w().DestroyImmediate(&mage->gameObject());
  }
}

TEST_F(EnergyBallRepairSphereTest, ASphereWaitsOnItsMedicForTheEnemysOrderThenHealsTheNearestFriend) {
  Character* medic = Soldier("Medic", {0, 0, 0});
  medic->IsRepair = true;
  Character* otherMedic = Soldier("OtherMedic", {1, 0, 0});
  otherMedic->IsRepair = true;
  Character* nearFriend = Soldier("NearFriend", {6, 0, 0}, 100);  // unhurt: lives are not looked at
  Character* wounded = Soldier("Wounded", {12, 0, 0}, 40);
  GameObject* crate = w().CreateObject("Crate");  // no unit component
  GameModel::deployedUnits = {&medic->gameObject(), &otherMedic->gameObject(), nullptr, crate,
                              &wounded->gameObject(), &nearFriend->gameObject()};
  RepairSphere* sphere = Sphere(&medic->gameObject(), false);
  Frames(1);
  nearFriend->startLives = wounded->startLives = 100;

  GameModel::OrderPlayerAttack();
  Frames(120);
  EXPECT_EQ(sphere->transform().parent(), &medic->transform()) << "the player's own order leaves it on the medic";

  GameModel::OrderEnemyAttack();
  EXPECT_EQ(sphere->transform().parent(), nullptr);
  Frames(50);
  EXPECT_FALSE(sphere->currentTarget) << "first search 1 s after the order";
  Frames(15);
  EXPECT_EQ(sphere->currentTarget.Get(), &nearFriend->transform());
  EXPECT_EQ(sphere->targetCharacter.Get(), nearFriend);

  // It heals whoever it hovers over: a wounded unit becomes its target when it is the nearest.
  sphere->currentTarget = &wounded->transform();
  sphere->targetCharacter = wounded;
  sphere->transform().SetPosition({13.4f, 2, 0});  // 1.4 from the point above it: in reach on the 3rd frame
  Script().Real(0);  // each healing step draws the lowest, its lives: 40 + 40 + 10
  Frames(2);
  EXPECT_EQ(wounded->lives, 40) << "not yet over it";
  Frames(1);
  EXPECT_EQ(wounded->lives, 90);
  Frames(60);
  EXPECT_EQ(wounded->lives, 100) << "capped at its start lives";
  EXPECT_NEAR(sphere->healCharge, 1 - 0.01f * 61 / 60, 1e-4) << "0.01 a second of contact";
  EXPECT_NEAR(sphere->transform().localScale().x, 1, 1e-4);
}

TEST_F(EnergyBallRepairSphereTest, ASphereGrowsOverTanksAndEndsWithItsChargeOrItsMedic) {
  Character* medic = Soldier("Medic", {0, 0, 0});
  Character* tank = Soldier("Tank", {3, 0, 0});
  tank->IsTank = true;
  GameModel::enemyTroopObjects = {&tank->gameObject()};
  RepairSphere* sphere = Sphere(&medic->gameObject(), true);  // an enemy sphere searches the enemy's list
  Frames(1);
  GameModel::OrderEnemyAttack();
  Frames(70);
  ASSERT_EQ(sphere->currentTarget.Get(), &tank->transform());
  Frames(60);
  EXPECT_NEAR(sphere->transform().localScale().x, 4, 1e-4);
  EXPECT_NEAR(sphere->transform().position().y, 8, 1e-3);

  // A charge of exactly 0 neither heals nor ends the sphere; below 0 it goes.
  engine::Ref<GameObject> sphereObject = &sphere->gameObject();
  sphere->healCharge = 0;
  tank->lives = 10;
  Frames(5);
  EXPECT_TRUE(sphereObject);
  EXPECT_EQ(tank->lives, 10);
  sphere->healCharge = -0.001f;
  Frames(1);
  EXPECT_FALSE(sphereObject);

  // Another sphere ends with its medic.
  RepairSphere* second = Sphere(&medic->gameObject(), true);
  engine::Ref<GameObject> secondObject = &second->gameObject();
  Frames(1);
  GameModel::OrderEnemyAttack();
  Frames(1);
  w().Destroy(&medic->gameObject());
  Frames(2);
  EXPECT_FALSE(secondObject);
}

TEST(EnergyBallRepairSphereTemplates, CarriersHoldTheirBallsAndSpheres) {
  auto mage = engine::Resources::Load<engine::Template>("Troops/Mage");
  auto medic = engine::Resources::Load<engine::Template>("Troops/MedicSphere");
  ASSERT_TRUE(mage && medic);
  EXPECT_TRUE(engine::Resources::Load<engine::Template>("Game/EnergyBall"));
  engine::World world(1);
  GameObject* m = engine::Instantiate(*mage, {0, 0, 0}, engine::math::Identity());
  auto* shooter = m->GetComponentInChildren<game::ShootEnergyBall>();
  ASSERT_TRUE(shooter);
  EXPECT_EQ(shooter->_character.Get(), m->GetComponent<Character>());
  GameObject* h = engine::Instantiate(*medic, {0, 0, 0}, engine::math::Identity());
  auto* sphere = h->GetComponentInChildren<RepairSphere>();
  ASSERT_TRUE(sphere);
  EXPECT_EQ(sphere->Owner.Get(), h);
  EXPECT_FALSE(sphere->IsEnemy());
  EXPECT_TRUE(h->GetComponent<BaseCharacter>()->IsRepair);
}

}  // namespace
