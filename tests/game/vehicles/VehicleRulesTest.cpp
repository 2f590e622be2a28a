// The rules where the vehicle kinds differ: the humvee's halt and ramming, the crush numbers of each
// kind, the missile tubes taking turns, the multi-barrel tank's muzzles and extra turrets, the
// turretless tank's firing area, the animated kinds' clips, and the turret's arc and placement.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "game/units/Arrow.h"
#include "game/vehicles/AdditionalTurret.h"
#include "game/vehicles/TankCharacterAnimated.h"
#include "game/vehicles/TankCharacterHumvee.h"
#include "game/vehicles/TankCharacterMissiles.h"
#include "game/vehicles/TankCharacterMissilesAnimated.h"
#include "game/vehicles/TankCharacterMultipleFirePos.h"
#include "game/vehicles/TankCharacterNoTurret.h"
#include "game/vehicles/TankMissileContainer.h"
#include "game/vehicles/TurretCharacter.h"
#include "game/vehicles/TurretGattlingRotate.h"
#include "VehicleTest.h"

namespace {

using engine::Vector3;
using game::BaseCharacter;
using game::GameModel;
using game::VehicleCore;

class VehicleRulesTest : public testing_support::VehicleTest {};

// The cut is at 15, not at the exact half of 31, which is 15.5: a target at 14.9 halts the humvee
// and one at 15 does not.
TEST_F(VehicleRulesTest, TheHumveeHaltsForAShotBelowHalfItsRangeOf31) {
  auto* h = SpawnVehicle<game::TankCharacterHumvee>("Units/DarkTankHumvee", {0, 0, 0});
  ASSERT_FLOAT_EQ(h->AttackRadius, 31);
  w().RunFor(0.2f);
  for (const auto& [distance, halts] : {std::pair{14.9f, true}, std::pair{15.f, false}}) {
    // Cleared on each pass, or the halt ordered at 14.9 would still stand when 15 is checked.
    h->agent->SetIsStopped(false);
    h->distanceToTarget = distance;
    h->StartActionShooting();
    EXPECT_EQ(h->agent->isStopped(), halts) << distance;
  }
}

TEST_F(VehicleRulesTest, CrushLossesFollowEachKindsRule) {
  struct Case {
    const char* path;
    bool enemyVehicle;
    int troops, vehicles;  // thresholds: few 6, very few 3
    float otherLives, draw;
    float otherLoss, ownLoss;
  };
  // The ramming share is the draw times the other's lives, then scaled: 0.5 * 80 = 40, halved to
  // 20 with 3 troops, or times 1.5 to 60 with 8. In the missile tank rows the own loss shrinks
  // with the troops (6, 4, 2 give 3, 1.5, 0.75) while the other's loss grows (60, 150, 675).
  const Case cases[] = {
      // The humvee rams for either side: the other loses 100, the humvee a share of the other's lives.
      {"Units/DarkTankHumvee", false, 6, 2, 80, 0.5f, 100, 0},       // two or fewer vehicles: nothing
      {"Units/DarkTankHumvee", false, 3, 3, 80, 0.5f, 100, 20},      // fewer than 5 troops: half
      {"Units/DarkTankHumvee", false, 8, 3, 80, 0.5f, 100, 60},      // 8 troops or more: 1.5 times
      {"Units/DarkTankHumvee", true, 2, 1, 80, 0.5f, 100, 40},       // an enemy humvee always pays in full
      {"Units/DarkTankHumvee", false, 6, 3, -40, 0.9f, 100, 0},      // a unit below 0 lives never heals it
      {"Units/DarkTankSpiderA", false, 6, 3, 80, 0.25f, 100, 20},    // the multi-barrel tank rams too
      {"Units/DarkTankMissiles", false, 6, 1, 1000, 0, 60, 3},
      {"Units/DarkTankMissiles", false, 4, 1, 1000, 0, 150, 1.5f},
      {"Units/DarkTankMissiles", false, 2, 1, 1000, 0, 675, 0.75f},
      {"Units/DarkTankDroneS", false, 6, 1, 1000, 0, 60, 10},
      {"Units/DarkTankDroneS", false, 2, 1, 1000, 0, 675, 1.25f},
      {"Units/MechDarkA", false, 2, 1, 1000, 0, 675, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " troops " + std::to_string(c.troops));
    // The troop and vehicle lists are static and the steps below only append to them, so without
    // this reset the counts of one case would carry into the next.
    GameModel::RestoreProcessStartState();
    AddPlayerTroops(c.troops);
    // Spawned before the vehicle list is topped up. The loop below adds only what is missing, so
    // the list reaches c.vehicles whether or not the spawn has already entered itself.
    auto* v = SpawnVehicle(c.path, {0, 0, 0}, c.enemyVehicle);
    while (static_cast<int>(GameModel::vehicles.size()) < c.vehicles) GameModel::vehicles.emplace_back(w().CreateObject("V"));
    // Set after the spawn's first frame, so that starting the vehicle cannot overwrite it.
    v->lives = 900;
    // Not listed, because a unit entered in the model's lists could shift the very counts the rule
    // reads.
    BaseCharacter* other = MakeUnit({50, 0, 0}, !c.enemyVehicle, false);
    other->lives = c.otherLives;
    BaseCharacter* sameSide = MakeUnit({50, 0, 5}, c.enemyVehicle, false);
    // Replaces the world's random stream last of all, so neither the spawn nor the units can use
    // up the draw meant for the crush.
    Script().Real(c.draw);
    // The trigger is called by hand, so the units can stand 50 away and no physics contact adds a
    // second hit.
    v->OnTriggerEnter(other->GetComponent<engine::Collider>());
    v->OnTriggerEnter(sameSide->GetComponent<engine::Collider>());
    // Lives are not held at 0: a unit with 80 that loses 100 ends at -20, and the one that starts
    // at -40 ends at -140.
    EXPECT_FLOAT_EQ(other->lives, c.otherLives - c.otherLoss);
    EXPECT_FLOAT_EQ(sameSide->lives, 100) << "its own side is never crushed";
    EXPECT_FLOAT_EQ(v->lives, 900 - c.ownLoss);
    ClearAllButGround();
  }
}

TEST_F(VehicleRulesTest, MissileTubesTakeTurnsWrapAndReload) {
  // On ground at height 3, as in battle: missiles burst below 2.7.
  auto* m = SpawnVehicle<game::TankCharacterMissiles>("Units/DarkTankMissiles", {0, 3, 0});
  ASSERT_EQ(m->_missileContainers.size(), 3u);
  std::vector<game::TankMissileContainer*> tubes;
  for (const auto& t : m->_missileContainers) tubes.push_back(t.Get());
  for (auto* t : tubes) t->_timerMax = 80;  // the class default
  BaseCharacter* target = MakeUnit({0, 3, 30}, false);
  m->currentTargetTankFar = &target->transform();
  // The index after each order, not the tube that fired. The first order uses tube 0 and leaves 1,
  // the third uses tube 2 and wraps to 0. The fourth still moves on to 1 although tube 0 launches
  // nothing, hence four orders and three launches.
  const int expected[] = {1, 2, 0, 1};
  for (int shot = 0; shot < 4; ++shot) {
    m->StartActionShooting();
    EXPECT_EQ(m->missileIndex, expected[shot]) << shot;
    EXPECT_GE(m->shootingDuration, 1.f);
    EXPECT_LE(m->shootingDuration, 2.f);
  }
  for (auto* t : tubes) EXPECT_FALSE(t->loaded());
  EXPECT_EQ(log.Count("TANK MISSILE: "), 3) << "the fourth order finds tube 0 reloading";

  // The missile is pushed once with (0, -100, 1700) in the launch point's axes.
  engine::Ref<engine::GameObject> missile;
  // A launched missile has no parent, so it is found among the world's roots; with several in
  // flight the last one listed is kept.
  for (engine::GameObject* r : w().roots())
    if (r->name == "Missile") missile = r;
  ASSERT_TRUE(missile);
  EXPECT_EQ(missile->transform().parent(), nullptr);
  // With the burst height far below the missile, it outlives the next frame and its velocity can
  // be read.
  missile->GetComponent<game::Arrow>()->_floorExplodeHeight = -100;  // this test's ground is lower
  Frames(1);
  ASSERT_TRUE(missile);
  const Vector3 v = missile->GetComponent<engine::Rigidbody>()->velocity();
  EXPECT_GT(v.z, 0);
  // Comparing the ratio leaves out mass and step length and checks the direction alone: -100 /
  // 1700 is about -0.059, a slight dip.
  EXPECT_NEAR(v.y / v.z, -100.f / 1700.f, 1e-3f);

  // The tubes are held as raw pointers that die with the vehicle, so this reference is checked
  // before they are read again.
  engine::Ref<VehicleCore> alive(m);
  // Together with the frame already run this stays just short of 80 s; the further second below
  // takes it past.
  w().RunFor(79.5f);
  ASSERT_TRUE(alive);
  EXPECT_FALSE(tubes[0]->loaded());
  w().RunFor(1);
  EXPECT_TRUE(tubes[0]->loaded()) << "ready 80 s after the launch";
}

TEST_F(VehicleRulesTest, TheMultiBarrelTankCyclesMuzzlesAndNeverFiresItsLastExtraTurret) {
  auto* t = SpawnVehicle<game::TankCharacterMultipleFirePos>("Units/DarkTankSpiderA", {0, 0, 0});
  ASSERT_EQ(t->_firingPosArray.size(), 2u);
  ASSERT_EQ(t->_additionalTurrets.size(), 3u);
  BaseCharacter* target = MakeUnit({0, 0, 25}, false);
  t->SetNewOpponent(&target->transform());
  EXPECT_EQ(t->TurretAI->target.Get(), &target->transform());
  for (const auto& extra : t->_additionalTurrets)
    EXPECT_EQ(extra->_aiLookAt->target.Get(), &target->transform()) << "a new far target reaches every turret";
  t->currentTargetTankFar = &target->transform();

  // Draws per shot: the shooting time, then the extra turret in [0, 2), then its delay.
  Script().Real(0).Real(0.99f).Real(0).Real(0).Real(0).Real(0).Real(0).Real(0.99f).Real(0);
  const int muzzles[] = {1, 0, 1};
  for (int shot = 0; shot < 3; ++shot) {
    // Read before the order, since the order moves the index on. Shots 0, 1 and 2 leave from
    // muzzles 0, 1 and 0, while the index afterwards reads 1, 0 and 1.
    const Vector3 at = t->_firingPosArray[static_cast<size_t>(shot % 2)]->position();
    t->StartActionShooting();
    EXPECT_EQ(t->firingPosIndex, muzzles[shot]);
    EXPECT_NEAR(engine::math::Distance(t->FiringParticles->transform().position(), at), 0, 1e-3f);
  }
  // The turret draws were 0.99, 0 and 0.99, which pick places 1, 0 and 1 of [0, 2). Both turrets
  // in that range have thus been given the target, and index 2 cannot be drawn.
  EXPECT_EQ(t->_additionalTurrets[0]->fireTarget.Get(), &target->transform());
  EXPECT_EQ(t->_additionalTurrets[1]->fireTarget.Get(), &target->transform());
  EXPECT_EQ(t->_additionalTurrets[2]->fireTarget.Get(), nullptr) << "the last of three never fires";
}

TEST_F(VehicleRulesTest, AnExtraTurretWithoutAimReachesThirtyFromItsFrontPoint) {
  engine::GameObject* go = w().CreateObject("Extra");
  auto* turret = go->AddComponent<game::AdditionalTurret>();
  turret->_frontPoint = &go->transform();
  // The reach includes its end: exactly 30 fires and 30.5 does not.
  for (const auto& [distance, fires] : {std::pair{30.f, true}, std::pair{30.5f, false}}) {
    log.Clear();
    BaseCharacter* target = MakeUnit({0, 0, distance}, false);
    turret->OnFire(&target->transform(), true);
    // OnFire only orders the shot, which follows after a delay; 0.6 s is long enough for it to
    // fire and burst.
    w().RunFor(0.6f);
    EXPECT_EQ(log.Contains("GRENADE BURST: GrenadeExplosive2 (enemy)"), fires) << distance;
    w().DestroyImmediate(&target->gameObject());
  }
  // A target gone by the time of the shot is not fired at.
  BaseCharacter* target = MakeUnit({0, 0, 5}, false);
  turret->OnFire(&target->transform(), true);
  // Destroyed between the order and the delayed shot, so the turret has to notice for itself that
  // its target is gone.
  w().DestroyImmediate(&target->gameObject());
  log.Clear();
  w().RunFor(0.6f);
  EXPECT_FALSE(log.Contains("GRENADE BURST"));
}

TEST_F(VehicleRulesTest, AGatlingBarrelSpinsUpAtEachEnablingAndRunsDown) {
  auto* spin = w().CreateObject("Barrel")->AddComponent<game::TurretGattlingRotate>();
  spin->_rotation = {0, 0, 720};
  // Switched off and on again after _rotation is set, because it is the enabling that copies the
  // full speed into _rotationCurrent.
  spin->SetEnabled(false);
  spin->SetEnabled(true);
  EXPECT_FLOAT_EQ(spin->_rotationCurrent.z, 720);
  w().RunFor(1.8f);
  // The speed falls evenly to 0 over 3.6 s, which is 200 a second: after 1.8 s it has lost 360 of
  // 720. The tolerance allows for whole frames.
  EXPECT_NEAR(spin->_rotationCurrent.z, 360, 5);
  w().RunFor(1.85f);
  EXPECT_FLOAT_EQ(spin->_rotationCurrent.z, 0) << "still after 3.6 s";
}

TEST_F(VehicleRulesTest, TheTurretlessTankFiresIntoItsAreaWhateverTheRange) {
  GameModel::battleStarted = true;
  auto* t = SpawnVehicle<game::TankCharacterNoTurret>("Units/DarkTankDrone", {0, 0, 0});
  t->runSpeed = 0;  // it stands, facing +z, so its area stays ahead
  BaseCharacter* beside = MakeUnit({0, 0, -14}, false);  // the nearest, outside the area
  BaseCharacter* ahead = MakeUnit({0, 0, 42}, false);    // in the area, beyond the range
  // Enough lives to survive the shells, so that a hit shows as a loss and neither unit disappears.
  ahead->lives = beside->lives = 1000;
  // Proves that the unit at 42 really is out of range, whatever radius the template sets.
  ASSERT_GT(40, t->AttackRadius);
  GameModel::OrderEnemyAttack();
  w().RunFor(1.5f);
  EXPECT_EQ(t->currentTarget.Get(), &beside->transform()) << "it chases the nearest";
  EXPECT_TRUE(log.Contains("TANK SHELL: DarkTankDrone at PlayerUnit"));
  EXPECT_LT(ahead->lives, 1000) << "the shell goes into the firing area";
  EXPECT_FLOAT_EQ(beside->lives, 1000);

  // A blocking ally is named in the log at each blocked decision.
  MakeUnit(t->FrontPoint->position() + Vector3(1, 0, 0), true)->gameObject().name = "Blocker";
  log.Clear();
  w().RunFor(7);
  EXPECT_TRUE(log.Contains("ALly in front = Blocker isEnemy = True"));
}

TEST_F(VehicleRulesTest, AnimatedKindsSwitchClipsByMovementAndWaitBehindAllies) {
  GameModel::battleStarted = true;
  auto* t = SpawnVehicle<game::TankCharacterAnimated>("Units/DarkTankDroneS", {0, 0, 0});
  engine::Animation* anim = t->_animation.Get();
  ASSERT_NE(anim, nullptr);
  w().RunFor(0.1f);
  EXPECT_EQ(anim->currentClip(), "moving_loop") << "starting to drive makes the drive clip current";
  w().RunFor(1);
  EXPECT_EQ(anim->currentClip(), "Idle") << "standing still with no target switches to idle";

  t->PlayAnimationForce("Idle");
  EXPECT_EQ(anim->currentClip(), "Idle");
  t->PlayAnimationSafe("moving_loop");
  EXPECT_EQ(anim->currentClip(), "moving_loop");

  // An ally in front: it waits 4 to 7 s with its turret switched off.
  MakeUnit(t->FrontPoint->position(), true);
  // Moves the decision timer forward, so the very next frame decides with the ally already in
  // front.
  t->actionTimer = 1;
  Frames(1);
  // currentAction holds a pointer to a VehicleCore method, so the derived kind's method must be
  // cast to that type before the two can be compared.
  EXPECT_TRUE(In(t, static_cast<VehicleCore::Action>(&game::AnimatedVehicle::ActionWaiting)));
  EXPECT_GE(t->waitTime, 4);
  EXPECT_LE(t->waitTime, 7);
  EXPECT_FALSE(t->TurretAI->enabled());
  EXPECT_FLOAT_EQ(t->agent->speed, 0);
}

// Waiting behind an ally lasts a whole number of seconds, 4 to 7 for the animated tank and 1 to 2
// for the animated carrier: each end drawn as the first or last place of the kind's range.
TEST_F(VehicleRulesTest, WaitingBehindAnAllyDrawsItsTimeFromTheKindsRange) {
  GameModel::battleStarted = true;
  const struct {
    const char* path;
    float draw;
    int wait;
  } cases[] = {{"Units/DarkTankDroneS", 0, 4}, {"Units/DarkTankDroneS", 1, 7}, {"Units/MechDarkB", 0, 1},
               {"Units/MechDarkB", 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " draw " + std::to_string(c.draw));
    auto* t = SpawnVehicle<game::AnimatedVehicle>(c.path, {0, 0, 0});
    w().RunFor(1.1f);
    MakeUnit(t->FrontPoint->position(), true);
    t->actionTimer = 1;
    // Installed only now, because the frames run above could have used up the draw.
    engine::ScriptedRandom& script = Script();
    script.Real(c.draw);
    Frames(1);
    ASSERT_TRUE(In(t, static_cast<VehicleCore::Action>(&game::AnimatedVehicle::ActionWaiting)));
    // Shows that the frame really took the scripted draw, so the wait below comes from it: 0 gives
    // the shortest wait and 1 the longest.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(t->waitTime, c.wait);
    ClearAllButGround();
  }
}

TEST_F(VehicleRulesTest, TheAnimatedCarrierFiresInTurnAndStopsOnceDying) {
  GameModel::battleStarted = true;
  auto* m = SpawnVehicle<game::TankCharacterMissilesAnimated>("Units/MechDarkB", {0, 0, 0});
  // The carrier is destroyed within this test; the raw pointer must not be used after that, while
  // this reference turns false.
  engine::Ref<VehicleCore> ref(m);
  BaseCharacter* target = MakeUnit({0, 0, 30}, false);
  m->currentTargetTankFar = &target->transform();
  const VehicleCore::Action before = m->currentAction;
  m->OnForceShoot();
  EXPECT_EQ(m->missileIndex, 1);
  EXPECT_EQ(m->currentAction, before) << "the animation's shot changes no state";
  EXPECT_EQ(log.Count("TANK MISSILE: "), 1);

  m->lives = -1;
  Frames(1);
  ASSERT_TRUE(ref) << "it plays its death clip first";
  EXPECT_TRUE(m->dead());
  EXPECT_EQ(m->_animation->currentClip(), "death");
  // The kill is counted when dying begins. The same check after the removal shows that it is not
  // counted again.
  EXPECT_EQ(game::Manager::enemiesKilled, 1);
  m->OnForceShoot();
  EXPECT_EQ(log.Count("TANK MISSILE: "), 1) << "a dying carrier fires no more";
  w().RunFor(2.2f);
  EXPECT_FALSE(ref) << "gone 2 s later";
  EXPECT_EQ(game::Manager::enemiesKilled, 1);
}

TEST_F(VehicleRulesTest, TheTurretFiresOnlyBetween15AndItsRangeAndNeverDrives) {
  auto* t = SpawnVehicle<game::TurretCharacter>("Units/EnemyLightTower", {-450, 0, 0});
  // Given an agent only so that the last check can show that no path is ever set on it.
  auto* agent = t->gameObject().AddComponent<engine::NavMeshAgent>();
  t->agent = agent;
  EXPECT_TRUE(In(t, &VehicleCore::ActionIdle));
  GameModel::OrderEnemyAttack();
  // The lower bound is exclusive: at exactly 15 the turret still holds its fire.
  for (const auto& [distance, fires] : {std::pair{14.f, false}, std::pair{15.f, false}, std::pair{20.f, true}}) {
    SCOPED_TRACE(distance);
    log.Clear();
    BaseCharacter* target = MakeUnit({-450, 0, distance}, false);
    // Lives far beyond what the shells take, so the target is still there to be destroyed at the
    // end of the pass.
    target->lives = 1e6f;
    t->attackCooldownTimer = 5;
    // The sight is checked before the search: the first decision finds the target, the second may fire.
    for (int decision = 0; decision < 2; ++decision) {
      t->actionTimer = 10;
      Frames(1);
    }
    EXPECT_EQ(log.Contains("TANK SHELL: EnemyLightTower"), fires);
    if (fires) {
      EXPECT_TRUE(t->_rotateTransformLocal->enabled()) << "the barrels spin while it shoots";
    } else {
      EXPECT_GE(t->actionInterval, 0.5f) << "a close opponent makes it think again later";
      EXPECT_LE(t->actionInterval, 3.f);
    }
    w().DestroyImmediate(&target->gameObject());
  }
  EXPECT_FALSE(agent->hasPath()) << "its agent is never sent anywhere";
}

TEST_F(VehicleRulesTest, AMisplacedTurretIsRemovedAndCountedAndAPlacedOneHeld) {
  GameModel::RestoreProcessStartState();
  // The limit is x = -400: one unit beyond it, at -399, the turret is removed, while the one
  // standing exactly on it stays.
  auto* misplaced = SpawnVehicle<game::TurretCharacter>("Units/EnemyLightTower", {-399, 0, 0});
  auto* placed = SpawnVehicle<game::TurretCharacter>("Units/EnemyLightTower", {-400, 0, 10});
  engine::Ref<VehicleCore> gone(misplaced), kept(placed);
  w().RunFor(1.1f);
  EXPECT_FALSE(gone);
  EXPECT_EQ(game::Manager::enemiesKilled, 1);
  ASSERT_TRUE(kept);
  EXPECT_NEAR(placed->transform().eulerAngles().y, 270, 1e-2f);
  // Pushed 20 units away; a single frame puts it back at its stored place.
  placed->transform().SetPosition({-380, 0, 10});
  Frames(1);
  EXPECT_EQ(placed->transform().position(), Vector3(-400, 0, 10)) << "held where it stood 0.3 s after start";

  // A turret of neither side keeps no place and is never checked.
  auto* neutral = SpawnVehicle<game::TurretCharacter>("Units/EnemyHeavyTower", {0, 0, 0}, false);
  w().RunFor(1.1f);
  // At x = 0 it stands well past the limit that removed the enemy turret at -399, yet it lives on.
  EXPECT_FALSE(neutral->dead());
  EXPECT_EQ(neutral->startPosition, Vector3(0));
}

}  // namespace
