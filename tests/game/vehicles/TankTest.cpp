// The tank: start-up timing and orders, near and far targets, shelling, waiting behind allies,
// crushing, damage smoke, off-mesh time, and a death into a hulk or a wreck that runs once.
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
#include "game/battle/RemoveNearbyFormationButtons.h"
#include "game/battle/ResourceSpawner.h"
#include "game/campaign/UnitColors.h"
#include "game/units/BaseCharacter.h"
#include "game/vehicles/TankCharacter.h"
#include "VehicleTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::BaseCharacter;
using game::GameModel;
using game::TankCharacter;
using game::VehicleCore;

// Fixture for the tank tests. The world, the log, the scripted random draws and the unit helpers
// come from VehicleTest, and only the tank's template path is fixed here.
class TankTest : public testing_support::VehicleTest {
 protected:
  // The enemy tank template, started (one frame), facing +z.
  TankCharacter* SpawnTank(Vector3 p, bool enemy = true, bool start = true) {
    // By default this spawns an enemy that has already run its first frame, so whatever its start
    // reads, such as battleStarted or scripted draws, must be set before the call.
    return SpawnVehicle<TankCharacter>("Units/DarkTankM3A3", p, enemy, start);
  }
};

// Both rounds use the same steps and differ only in battleStarted, which decides whether the tank
// is driving straight after its first frame or waits for OrderEnemyAttack.
TEST_F(TankTest, StartsIdleUntilTheOrderOrDrivesAtOnceAfterPlay) {
  for (bool started : {false, true}) {
    GameModel::RestoreProcessStartState();
    GameModel::battleStarted = started;
    TankCharacter* t = SpawnTank({0, 0, 0});
    EXPECT_TRUE(t->IsTank);
    EXPECT_EQ(GameModel::vehicles.back().Get(), &t->gameObject());
    EXPECT_NE(t->GetComponent<game::RemoveNearbyFormationButtons>(), nullptr);
    EXPECT_FALSE(t->agent->enabled()) << "the agent comes back 0.1 s after start";
    EXPECT_EQ(In(t, &VehicleCore::ActionMovingToOpponent), started);
    // 0.12 s just passes the 0.1 s after which the agent is enabled again.
    w().RunFor(0.12f);
    EXPECT_TRUE(t->agent->enabled());

    // Orders a vehicle ignores leave its state alone.
    const VehicleCore::Action before = t->currentAction;
    GameModel::OrderEnemyDefend();
    GameModel::RaiseBattleLost();
    GameModel::RaiseBattleWon();
    EXPECT_EQ(t->currentAction, before);

    GameModel::OrderEnemyAttack();
    EXPECT_TRUE(In(t, &VehicleCore::ActionMovingToOpponent));
    // The tank is removed so that the next round's tank starts alone at the same spot.
    w().DestroyImmediate(&t->gameObject());
  }
  // The log is not cleared between rounds, so one start line from each tank makes two.
  EXPECT_EQ(log.Count(" TANK ONSTART "), 2);
}

// The run offset is picked at once and then every N whole seconds, N from 5 to 14 drawn once; its z
// runs from -200 to 199. Both ends of each range are drawn as its first or last place.
TEST_F(TankTest, RunOffsetPeriodAndSideReachBothEndsOfTheirRanges) {
  // A draw of 0 gives period 5 and z -200. A draw of 1 gives 14 and 199, the last values and not
  // one past them.
  const struct {
    float draw;
    int period;
    float z;
  } cases[] = {{0, 5, -200}, {1, 14, 199}};
  for (const auto& c : cases) {
    // Both draws are used up during the spawn, so they have to be queued before it and in this
    // order.
    Script().Real(c.draw).Real(c.draw);  // the period, then the first offset's z
    TankCharacter* t = SpawnTank({0, 0, 0});
    EXPECT_FLOAT_EQ(t->runOffset.z, c.z) << c.draw;
    // 12345 lies far outside -200 to 199, so a new pick can never equal the marker by chance.
    const Vector3 marker(0, 0, 12345);
    t->runOffset = marker;
    // The two runs straddle the period: for 5 s the offset is checked at about 4.9 s, when it must
    // be untouched, and at about 5.1 s, when it must have changed.
    w().RunFor(c.period - 0.1f);
    EXPECT_EQ(t->runOffset, marker) << "not picked again before " << c.period << " s";
    w().RunFor(0.2f);
    EXPECT_NE(t->runOffset, marker) << "picked again at " << c.period << " s";
    w().DestroyImmediate(&t->gameObject());
  }
}

TEST_F(TankTest, FiresOnlyAtTheFarTargetAndDrivesOntoTheNearOne) {
  GameModel::battleStarted = true;
  // A period of 10 s outlasts the roughly 6.8 s played here, so the offset is not picked again and
  // the destination stays comparable with the near unit's position.
  Script().Int(10).Int(0).Real(0.5f);  // offset period, offset z, shooting duration draw
  TankCharacter* t = SpawnTank({0, 0, 0});
  BaseCharacter* near = MakeUnit({0, 0, 10}, false);
  BaseCharacter* far = MakeUnit({0, 0, 25}, false);
  // The shot interval ends between the two 0.6 s runs: targets are already chosen after the first,
  // and the shell is fired during the second.
  w().RunFor(0.6f);
  EXPECT_EQ(t->currentTargetTankNear.Get(), &near->transform());
  EXPECT_EQ(t->currentTargetTankFar.Get(), &far->transform());
  EXPECT_EQ(t->TurretAI->target.Get(), &far->transform()) << "the turret follows the far target";
  EXPECT_NEAR(engine::math::Distance(t->agent->destination(), Vector3(0, 0, 10)), 0.f, 0.5f);
  EXPECT_FALSE(log.Contains("TANK SHELL")) << "the shot interval has not passed";

  w().RunFor(0.6f);
  EXPECT_TRUE(In(t, &VehicleCore::ActionShooting));
  EXPECT_TRUE(log.Contains("TANK SHELL: DarkTankM3A3 at PlayerUnit"));
  // The scripted draw of 0.5 gives 5.5 s of shooting, which is why the later run of 5.6 s is just
  // enough to see it end.
  EXPECT_FLOAT_EQ(t->shootingDuration, 5.5f);
  // The shell bursts at the far target: an enemy shell takes 6.6 from a soldier within 12.
  EXPECT_NEAR(far->lives, 100 - 6.6f, 1e-3f);
  EXPECT_FLOAT_EQ(near->lives, 100) << "15 from the burst";
  EXPECT_FALSE(t->agent->isStopped()) << "25 is not nearer than half the range";

  // After the shooting time it drives again and decides on the next frame.
  w().RunFor(5.6f);
  EXPECT_TRUE(In(t, &VehicleCore::ActionMovingToOpponent));
}

// First nobody is there to aim at, then one unit stands beyond the attack radius. Neither may stop
// the driving or cause a shot.
TEST_F(TankTest, AFarTargetOutOfRangeIsNotFiredAtAndNoTargetKeepsTheDestination) {
  GameModel::battleStarted = true;
  Script().Int(10).Int(0);
  TankCharacter* t = SpawnTank({0, 0, 0});
  w().RunFor(1.5f);
  // With no opponent the distance holds a fixed marker value, so code that reads it must not take
  // it for a measured distance.
  EXPECT_FLOAT_EQ(t->distanceToTarget, VehicleCore::kNoTargetDistance);
  MakeUnit({0, 0, 40}, false);
  w().RunFor(1.5f);
  // The distance must lie between the attack radius and the 40 it began at: the tank has closed in
  // but is not yet allowed to fire.
  EXPECT_GT(t->distanceToTarget, t->AttackRadius);
  EXPECT_LT(t->distanceToTarget, 40) << "it drives towards it";
  EXPECT_TRUE(In(t, &VehicleCore::ActionMovingToOpponent));
  EXPECT_FALSE(log.Contains("TANK SHELL"));
}

TEST_F(TankTest, AnAllyInFrontHoldsTheTankAndStepsItsDestinationAside) {
  GameModel::battleStarted = true;
  // Offset period and z; then per blocked decision: side draw and new interval.
  Script().Int(10).Int(0).Real(0.7f).Real(0.4f).Real(0.2f).Real(0.4f);
  TankCharacter* t = SpawnTank({0, 0, 0});
  MakeUnit({3, 0, 7}, true);  // 3.6 from the front point
  MakeUnit({0, 0, 35}, false);  // out of range: no shot interrupts the steps
  w().RunFor(0.5f);
  EXPECT_TRUE(t->AreAlliesInFront());
  // The tank is held by setting the agent's speed to 0, while its destination is still moved.
  EXPECT_FLOAT_EQ(t->agent->speed, 0);
  EXPECT_NEAR(engine::math::Distance(t->agent->destination(), Vector3(0, 0, 10)), 0.f, 0.5f);
  EXPECT_FLOAT_EQ(t->actionInterval, 1.5f);

  // Once told to ignore allies it drives through, though its destination still steps aside.
  t->ignoreAlliesInFront = true;
  // The flag only lifts the hold on speed. A further blocked decision in these 1.2 s uses the
  // second pair of draws and moves the destination from z 10 to z -10.
  w().RunFor(1.2f);
  EXPECT_FLOAT_EQ(t->agent->speed, t->runSpeed);
  EXPECT_NEAR(t->agent->destination().z, -10.f, 0.6f);
}

TEST_F(TankTest, PlayerTanksCrushEnemiesByArmySizeAndEnemyTanksDoNot) {
  struct Case {
    int troops;  // thresholds: few 6, very few 3
    float enemyLoss, ownLoss;
  };
  // The thresholds are exclusive: 6 troops are not yet few, 4 are few, and 2 are very few. The
  // smaller the army, the harder its tank crushes and the less it suffers, so with 2 troops the
  // enemy drops from 1000 to 325 and the tank from 900 to 895.
  const Case cases[] = {{6, 60, 20}, {4, 150, 10}, {2, 675, 5}};
  for (const auto& c : cases) {
    // The restore has to empty PlayerTroops, or the troops of earlier cases would add to the count
    // that selects the damage.
    GameModel::RestoreProcessStartState();
    for (int i = 0; i < c.troops; ++i) GameModel::PlayerTroops.emplace_back(&w().CreateObject("Troop")->transform());
    TankCharacter* t = SpawnTank({0, 0, 0}, false);
    t->lives = 900;
    // The units stand 50 away from the tank, so the direct OnTriggerEnter calls below are what
    // crushes them and not a contact in the world.
    BaseCharacter* enemy = MakeUnit({50, 0, 0}, true, false);
    enemy->lives = 1000;
    BaseCharacter* friendly = MakeUnit({50, 0, 5}, false, false);
    t->OnTriggerEnter(enemy->GetComponent<engine::Collider>());
    t->OnTriggerEnter(friendly->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(enemy->lives, 1000 - c.enemyLoss) << c.troops;
    EXPECT_FLOAT_EQ(friendly->lives, 100);
    // Two units entered the trigger but only one loss is taken off, so touching a friendly unit
    // costs the tank nothing.
    EXPECT_FLOAT_EQ(t->lives, 900 - c.ownLoss) << c.troops;
    w().DestroyImmediate(&t->gameObject());
  }
  TankCharacter* enemyTank = SpawnTank({0, 0, 0}, true);
  BaseCharacter* player = MakeUnit({50, 0, 0}, false);
  enemyTank->OnTriggerEnter(player->GetComponent<engine::Collider>());
  EXPECT_FLOAT_EQ(player->lives, 100);
}

TEST_F(TankTest, DamageSmokeShowsOnlyBelowTheThreshold) {
  TankCharacter* t = SpawnTank({0, 0, 0});
  // The lives go 41, 40, 39.5 and then 59.5, since negative damage heals. The smoke must follow in
  // both directions.
  t->HealthForDamageParticles = 40;
  GameObject* smoke = &t->DamageParticles->gameObject();
  EXPECT_FALSE(smoke->activeSelf());
  t->lives = 41;
  t->Damage(1);
  EXPECT_FALSE(smoke->activeSelf()) << "exactly at the threshold it is off";
  t->Damage(0.5f);
  EXPECT_TRUE(smoke->activeSelf());
  t->Damage(-20);
  EXPECT_FALSE(smoke->activeSelf());
}

TEST_F(TankTest, OffTheMeshItCountsDriveStartsAndDiesQuietlyAfterAFifthOfASecond) {
  GameModel::battleStarted = true;
  // x 500 is off the walkable ground, so the agent has no mesh to drive on.
  TankCharacter* t = SpawnTank({500, 0, 0});
  engine::Ref<TankCharacter> ref(t);
  const int killsBefore = game::Manager::enemiesKilled;
  // Each order starts the drive again, and those starts are what the tank counts. The tank is
  // destroyed inside the loop, so ref is tested before every pass, and 40 frames bound the wait.
  for (int i = 0; i < 40 && ref; ++i) {
    GameModel::OrderEnemyAttack();
    Frames(1);
  }
  ASSERT_FALSE(ref) << "given up after more than 0.2 s off the mesh";
  EXPECT_EQ(game::Manager::enemiesKilled, killsBefore + 1) << "a quiet death still counts";
  EXPECT_EQ(CountNamed("DarkTankM3A3Wreck"), 0);
  EXPECT_EQ(CountNamed("Explosion4L"), 0);
  EXPECT_TRUE(GameModel::vehicles.empty());
  EXPECT_TRUE(GameModel::enemyTroopObjects.empty());
}

TEST_F(TankTest, DeathRunsOnceIntoAWreckOrAHulkThatFightsOn) {
  struct Case {
    const char* name;
    float chance;  // the hulk draw
    bool hulk;
  };
  // The two draws sit on either side of the limit: 0.5 still leaves a wreck, and only a draw above
  // it leaves a hulk.
  const Case cases[] = {{"wreck", 0.5f, false}, {"hulk", 0.51f, true}};
  for (const auto& c : cases) {
    GameModel::RestoreProcessStartState();
    game::Manager::ResetStatics();
    GameModel::battleStarted = true;
    // The first two draws are spent at the start and the others at death, so the chance must come
    // third.
    Script().Int(10).Int(0).Real(c.chance).Int(0);
    TankCharacter* t = SpawnTank({0, 0, 0});
    engine::Ref<TankCharacter> ref(t);
    w().RunFor(0.3f);
    // Off the mesh at a decision and out of lives in the same frame.
    t->lives = -5;
    t->agent->SetEnabled(false);
    // This makes a decision due in the next frame, so the off-mesh check and the lack of lives
    // both call for a death at once. Exactly one may run.
    t->actionTimer = 1;
    Frames(1);
    EXPECT_FALSE(ref) << c.name;
    EXPECT_EQ(game::Manager::enemiesKilled, 1) << c.name;
    // One explosion shows that the full death ran, as the quiet one leaves none.
    EXPECT_EQ(CountNamed("Explosion4L"), 1) << c.name;
    EXPECT_EQ(CountNamed("DarkTankM3A3Wreck"), c.hulk ? 0 : 1) << c.name;
    EXPECT_EQ(CountNamed("DarkTankM3A3Damaged"), c.hulk ? 1 : 0) << c.name;
    EXPECT_EQ(GameModel::onEnemyAttack.Count(), 0) << c.name << ": the dead tank hears no more orders";
    Frames(1);
    // The hulk is spawned during the death frame and subscribes only when it starts, one frame
    // later, so the count goes from 0 to 1.
    EXPECT_EQ(GameModel::onEnemyAttack.Count(), c.hulk ? 1 : 0) << c.name << ": a started hulk listens";
    if (c.hulk) {
      ASSERT_EQ(GameModel::enemyTroopObjects.size(), 1u);
      auto* hulk = GameModel::enemyTroopObjects[0]->GetComponent<TankCharacter>();
      ASSERT_NE(hulk, nullptr);
      EXPECT_TRUE(hulk->IsEnemy()) << "the hulk fights for the same side";
      ASSERT_NE(hulk->GetComponent<game::UnitColors>(), nullptr);
      EXPECT_TRUE(hulk->GetComponent<game::UnitColors>()->IsEnemy) << "and wears its colours";
    } else {
      EXPECT_TRUE(GameModel::enemyTroopObjects.empty()) << "a wreck is no unit";
    }
    // The ground stays because the next case's tank needs it. Everything else goes, so that
    // remains of this case are not counted in the next.
    for (GameObject* r : w().roots())
      if (r->name != "Ground") w().DestroyImmediate(r);
  }
}

TEST_F(TankTest, AMissingWreckIsSkippedAndTheTankStillDiesOnce) {
  // 0.1 is not above the hulk limit, so the death takes the wreck branch and reaches the path that
  // does not exist.
  Script().Int(10).Int(0).Real(0.1f).Int(0);
  TankCharacter* t = SpawnTank({0, 0, 0});
  engine::Ref<TankCharacter> ref(t);
  t->_destroyedStates = {engine::AssetRef<engine::Template>("Units/NoSuchWreck")};
  t->lives = -1;
  Frames(1);
  // The tank is destroyed by now and the raw pointer is dead, so only ref may be asked about it.
  t = nullptr;
  EXPECT_FALSE(ref);
  EXPECT_EQ(game::Manager::enemiesKilled, 1);
  EXPECT_TRUE(log.Contains("no wreck template at 'Units/NoSuchWreck'"));
  EXPECT_EQ(CountNamed("Explosion4L"), 1);
  GameModel::OrderEnemyAttack();  // nobody left to hear it
  EXPECT_EQ(GameModel::onEnemyAttack.Count(), 0);
}

TEST_F(TankTest, EveryWeaponAndVehicleTemplateLoads) {
  const char* paths[] = {"Units/DarkTankM3A3", "Units/DarkTankM3A3Damaged", "Units/DarkTankM3A3Wreck",
                         "Troops/PlayerTank", "Troops/PlayerTankDamaged", "Troops/PlayerTankWreck",
                         "Projectiles/Arrow", "Projectiles/Bullet", "Projectiles/Shell", "Projectiles/MissileBase",
                         "Projectiles/MissileEnemy",
                         "Projectiles/ArrowHit", "Projectiles/BulletHit", "Projectiles/ShellHit", "Projectiles/ShellHitAir"};
  // TryLoad reports a failure through its error text, so one bad template does not keep the rest
  // of the list from being checked.
  for (const char* path : paths) {
    std::string error;
    EXPECT_NE(engine::Resources::TryLoad<engine::Template>(path, error), nullptr) << path << ": " << error;
  }
  // The player's tank is on the player's side and leaves its own hulk or wreck.
  GameObject* go = game::ResourceSpawner::Spawn("Troops/PlayerTank", {0, 0, 0});
  ASSERT_NE(go, nullptr);
  auto* t = go->GetComponent<TankCharacter>();
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->IsEnemy());
  EXPECT_EQ(go->tag, "Tank");
  // The hulk path must be the player's own, or a dying player tank would turn into an enemy hulk.
  ASSERT_EQ(t->_damagedStates.size(), 1u);
  EXPECT_EQ(t->_damagedStates[0].path(), "Troops/PlayerTankDamaged");
  // These references are set up by the template, so a part that does not resolve shows up here as
  // null.
  EXPECT_NE(t->TurretAI.Get(), nullptr);
  EXPECT_NE(t->FrontPoint.Get(), nullptr);
  EXPECT_NE(t->DamageParticles.Get(), nullptr);
  EXPECT_NE(t->FiringParticles.Get(), nullptr);
  EXPECT_NE(t->_rotatingWheels.Get(), nullptr);
}

}  // namespace
