// Infantry soldier: damage factors, attack choice and retreat, death outcomes, the won battle,
// and the shipped foot-unit templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipSet.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/battle/Manager.h"
#include "game/battle/ResourceSpawner.h"
#include "game/presentation/DestroyAfterTime.h"
#include "game/units/Character.h"
#include "support/GameTest.h"

namespace {

using engine::ScriptedRandom;
using game::Character;
using game::GameModel;
using game::Manager;
using game::SoldierCore;

// Stands in for the real attack controller and counts the soldier's requests, so the tests can
// check decisions without spawning projectiles.
class RecordingArcher : public game::RangedAttackBase {
 public:
  int shootParticles = 0, stops = 0, throws = 0;
  void ForceShootParticles() override { ++shootParticles; }
  void ForceStopShooting() override { ++stops; }
  void StartActionThrowGrenade() override { ++throws; }
};

class CharacterTest : public testing_support::GameTest {
 protected:
  // Builds the clips in memory, so soldiers made in code have something to play without the
  // shipped assets. The names have to match those the soldier asks for.
  CharacterTest() {
    auto set = std::make_shared<engine::ClipSet>();
    for (const char* n : {"Idle", "Running", "Attacking", "ThrowGrenade", "Reload", "CrouchReload", "CrouchShoot", "Death"}) {
      engine::AnimationClip c;
      c.name = n;
      c.length = 0.5f;
      // Wrapped in std::string because == on two char pointers would compare addresses and not
      // text.
      c.wrapMode = std::string(n) == "Idle" || std::string(n) == "Running" ? engine::WrapMode::Loop : engine::WrapMode::Once;
      set->clips.push_back(c);
    }
    engine::Resources::Add("Test/SoldierClips", set);
  }

  // Tests that skip this have no navigation mesh, and their soldiers stand off it. A failed build
  // ends this helper alone, not the calling test.
  void Ground() {
    auto* g = w().CreateObject("Ground");
    auto* s = g->AddComponent<engine::NavMeshSurface>();
    s->size = {200, 0, 200};
    ASSERT_TRUE(engine::NavMesh::Current().Build());
  }
  // Replaces the world's random source, so call it before the frame or method whose draws matter.
  // The casts of w().random() to ScriptedRandom in the tests are valid only after this call.
  void Script(ScriptedRandom r) { w().SetRandom(std::make_unique<ScriptedRandom>(std::move(r))); }

  // A soldier built in code at (x, 0, z); not started until the next frame.
  Character* Soldier(float x, float z = 0, bool enemy = false, const char* name = "Soldier") {
    auto* go = w().CreateObject(name);
    go->transform().SetPosition({x, 0, z});
    auto* model = w().CreateObject("Model", &go->transform());
    auto* anim = model->AddComponent<engine::Animation>();
    // A soldier without a clip player stays inert, so the model and its Animation are needed even
    // where no clip is checked.
    anim->clips = engine::AssetRef<engine::ClipSet>("Test/SoldierClips");
    go->AddComponent<engine::NavMeshAgent>();
    auto* c = go->AddComponent<Character>();
    c->_animation = anim;
    c->lives = 100;
    c->damage = 10;
    c->minAttackDistance = 5;
    // Keeps deaths from needing an effect template; the blood test turns it on again.
    c->_useBlood = false;
    // The side is set before the first frame, because start-up subscribes to different events for
    // the two sides.
    if (enemy) c->SetIsEnemy();
    return c;
  }
  // Soldier() registers nothing. Tests about leaving the lists or about searches have to enlist
  // the unit themselves.
  void Enlist(Character* c) {
    if (c->_isEnemy) GameModel::RegisterEnemyTroop(&c->transform());
    else GameModel::RegisterDeployedUnit(&c->transform());
  }
  // Replaces the list with bare objects. The damage factor looks at how many there are, so they
  // need no components.
  void PlayerTroops(int n) {
    GameModel::PlayerTroops.clear();
    for (int i = 0; i < n; ++i) GameModel::PlayerTroops.push_back(&w().CreateObject("Troop")->transform());
  }
};

// The factor is the table entry for the target's kind, or 1 without one, times each army-size row
// that holds. Rows multiply: one troop against thresholds 6 and 3 is both few and very few, so a
// player gets 1.5 x 2.5 = 3.75 and an enemy 0.5 x 0.25 = 0.125. The comparisons are strict, as the
// last case shows: 1 is below 2 but not below 1.
TEST_F(CharacterTest, DamageFactorBySideArmySizeAndUnitKind) {
  struct Case {
    bool enemy;
    int troops, few, veryFew;
    float tableFactor;  // < 0: no entry for the target's kind
    float expected;
  };
  const Case cases[] = {
      {true, 12, 6, 3, 2.f, 4.5f},     // 2 x 2.25
      {false, 8, 6, 3, 2.f, 2.f},      // no row holds
      {true, 1, 6, 3, -1, 0.125f},     // 0.5 x 0.25
      {false, 1, 6, 3, -1, 3.75f},     // 1.5 x 2.5
      {true, 4, 6, 3, -1, 0.5f},       // few only
      {false, 11, 6, 3, 1.f, 0.85f},   // 11 counts as many
      {false, 10, 6, 3, 1.f, 1.f},
      {false, 1, 1, 2, -1, 2.5f},      // after a low-level reset: very few holds, few does not
  };
  for (const auto& c : cases) {
    auto* s = Soldier(0, 0, c.enemy);
    auto* target = Soldier(1, 0, !c.enemy);
    target->UnitType = game::UnitType::CSG36;
    if (c.tableFactor >= 0) s->_unitDamageFactors.Set(game::UnitType::CSG36, c.tableFactor);
    s->_unitDamageFactors.Set(game::UnitType::PistolA, 9.f);  // another kind's entry never applies
    // The thresholds are shared by all units and are set anew for each case, because the last case
    // uses an unusual pair in which few is below very few.
    GameModel::fewTroopsThreshold = c.few;
    GameModel::veryFewTroopsThreshold = c.veryFew;
    PlayerTroops(c.troops);
    EXPECT_FLOAT_EQ(s->DamageFactorAgainst(*target), c.expected)
        << "enemy " << c.enemy << " troops " << c.troops << " factor " << c.tableFactor;
  }
}

TEST_F(CharacterTest, AttackingTakesLivesEveryFrameScaledByFactorAndFrameTime) {
  auto* s = Soldier(0, 0);
  auto* target = Soldier(2, 0, true);
  s->damage = 30;
  s->_unitDamageFactors.Set(target->UnitType, 2.f);
  PlayerTroops(8);  // no army-size row holds
  // Start-up runs first, so it cannot overwrite the state set by hand below.
  Frames(1);
  // Far more than the 12 lives taken here, so the target cannot die during the measurement.
  target->lives = 1000;
  s->currentTarget = &target->transform();
  s->currentAction = &SoldierCore::ActionAttacking;
  // Starting the timer at 0 leaves the whole 0.2 s without a new decision, so the soldier stays in
  // the attack.
  s->actionTimer = 0;
  const float before = target->lives;
  Frames(12);  // 0.2 s, below the decision interval
  // Damage is a rate per second: 30 x 2 over 12 frames of 1/60 s takes 12 lives. Applying it once
  // per frame without the time would take 720.
  EXPECT_NEAR(before - target->lives, 2.f * 30.f * 12.f / 60.f, 1e-3f);
}


// The run offset is picked at once and then every N whole seconds, N from 5 to 14 drawn once; when
// its chance passes, x runs from -30 to 29 and z from -200 to 199. Each end is drawn as the first
// or last place of its range.
TEST_F(CharacterTest, RunOffsetPeriodAndOffsetReachBothEndsOfTheirRanges) {
  const struct {
    float draw;
    int period;
    engine::Vector3 offset;
  } cases[] = {{0, 5, {-30, 0, -200}}, {1, 14, {29, 0, 199}}};
  for (const auto& c : cases) {
    // Whether it stops to shoot, the period; then the offset's chance, x and z.
    Script(std::move(ScriptedRandom().Real(0).Real(c.draw).Real(1).Real(c.draw).Real(c.draw)));
    // The script is installed before the soldier exists, because the first draws are made as soon
    // as it starts.
    Character* s = Soldier(0, 0);
    Frames(2);
    auto* stream = static_cast<ScriptedRandom*>(&w().random());
    // Nothing left over and nothing drawn beyond the script together fix the number of draws at
    // five. An extra draw in the start-up would shift the later ones and give wrong offsets.
    EXPECT_EQ(stream->remaining(), 0u);
    EXPECT_EQ(stream->unscriptedDraws(), 0);
    EXPECT_EQ(s->runOffset, c.offset) << c.draw;
    // Lies outside the z range of -200 to 199, so no pick can produce it by chance.
    const engine::Vector3 marker(0, 0, 12345);
    s->runOffset = marker;
    // The two waits bracket the period by 0.1 s on either side: for 5 they check at about 4.9 s
    // and 5.1 s.
    w().RunFor(c.period - 0.1f);
    EXPECT_EQ(s->runOffset, marker) << "not picked again before " << c.period << " s";
    w().RunFor(0.2f);
    // The script is used up by now, so the second pick is not predictable and only the loss of the
    // marker is checked.
    EXPECT_NE(s->runOffset, marker) << "picked again at " << c.period << " s";
    // Removed at once so that it takes no draws from the next case's script.
    w().DestroyImmediate(&s->gameObject());
  }
}

// A soldier with a ranged controller may first draw for crouching, and that choice ends the
// matter. Otherwise it draws for the grenade, which needs a low draw, a near target and the
// ability to throw. The draw is used up even when distance or ability rules the throw out, as the
// cases at 20 and without grenades show.
TEST_F(CharacterTest, AttackChoiceFollowsScriptedDraws) {
  struct Case {
    const char* what;
    bool archer, canCrouch, canThrow;
    float targetDistance;
    std::vector<float> draws;
    bool throwing, crouching, shootParticles;
    // Expected to be 0 throughout; together with the check for leftovers it pins the exact number
    // of draws per path.
    int unscripted;  // draws beyond the script
  };
  const Case cases[] = {
      {"melee: shoot animation, no draw", false, true, true, 3, {}, false, false, false, 0},
      {"crouch draw above 0.5 crouches", true, true, true, 3, {0.6f}, false, true, true, 0},
      {"near target, low draw: grenade", true, false, true, 10, {0.3f}, true, false, false, 0},
      {"far target always shoots", true, false, true, 20, {0.3f}, false, false, true, 0},
      {"high draw shoots", true, false, true, 10, {0.7f}, false, false, true, 0},
      {"no grenades: no animation, still attacking", true, false, false, 10, {0.3f}, false, false, true, 0},
  };
  for (const auto& c : cases) {
    auto* s = Soldier(0, 0);
    auto* target = Soldier(c.targetDistance, 0, true);
    RecordingArcher* archer = nullptr;
    if (c.archer) {
      archer = s->gameObject().AddComponent<RecordingArcher>();
      s->_archer = archer;
    }
    s->_canCrouchAttack = c.canCrouch;
    s->_canThrowGrenade = c.canThrow;
    s->currentTarget = &target->transform();
    ScriptedRandom r;
    for (float d : c.draws) r.Real(d);
    Script(std::move(r));
    // Called directly with no frame before it, so start-up adds no draws of its own to the script.
    s->StartAttack();
    auto* stream = static_cast<ScriptedRandom*>(&w().random());
    EXPECT_EQ(stream->remaining(), 0u) << c.what;
    EXPECT_EQ(stream->unscriptedDraws(), c.unscripted) << c.what;
    EXPECT_EQ(s->isThrowingGrenade, c.throwing) << c.what;
    EXPECT_EQ(s->_isCrouching, c.crouching) << c.what;
    // Actions are pointers to member functions, so the state is read by comparing them. Crouching
    // and shooting share ActionAttacking and differ in the flag alone.
    EXPECT_TRUE(s->currentAction == (c.throwing ? &SoldierCore::ActionThrowGrenade : &SoldierCore::ActionAttacking))
        << c.what;
    EXPECT_EQ(s->AmmoCurrent, 0) << c.what;
    if (archer) {
      // Tests for more than zero because the number of requests is not part of the rule, while a
      // throw must be asked for exactly once.
      EXPECT_EQ(archer->shootParticles > 0, c.shootParticles) << c.what;
      EXPECT_EQ(archer->throws, c.throwing ? 1 : 0) << c.what;
    }
  }
}

// A melee soldier retreats only when wounded and lucky in the draw, with the limit between 0.8 and
// 0.9. A ranged one also gives way to a target that is too near, at full health and without a
// draw.
TEST_F(CharacterTest, RetreatRulesAtTheDecision) {
  struct Case {
    const char* what;
    bool archer;
    float lives, targetDistance;
    std::vector<float> draws;
    bool retreats;
  };
  const Case cases[] = {
      {"melee, near target, healthy: stays", false, 100, 3, {}, false},
      {"melee, wounded, draw 0.9: retreats", false, 20, 3, {0.9f}, true},
      {"melee, wounded, draw 0.8: stays", false, 20, 3, {0.8f}, false},
      {"ranged, target nearer than 15: retreats without a draw", true, 100, 10, {}, true},
  };
  for (const auto& c : cases) {
    GameModel::ResetBattleState();
    auto* s = Soldier(0, 0);
    auto* target = Soldier(c.targetDistance, 0, true);
    RecordingArcher* archer = nullptr;
    if (c.archer) {
      archer = s->gameObject().AddComponent<RecordingArcher>();
      s->_archer = archer;
    }
    // Keeps the targets at 3 and 10 within attack range, so a change of action comes from the
    // retreat rules and not from the need to move closer.
    s->minAttackDistance = 30;
    Frames(1);
    // Set after the first frame, because the retreat limit is derived from the lives at start-up.
    // Setting 20 earlier would lower the limit along with the lives.
    s->lives = c.lives;  // retreatLives is 30 from the start-up's 100
    s->currentTarget = &target->transform();
    s->currentAction = &SoldierCore::ActionAttacking;
    // One more frame brings the timer to about 0.457, which makes the decision due in the single
    // frame that follows.
    s->actionTimer = 0.44f;
    ScriptedRandom r;
    for (float d : c.draws) r.Real(d);
    // Installed after the start-up frame, so the draws made there do not use up the one meant for
    // the decision.
    Script(std::move(r));
    Frames(1);
    EXPECT_EQ(s->currentAction == &SoldierCore::ActionRunningToCover, c.retreats) << c.what;
    EXPECT_EQ(static_cast<ScriptedRandom*>(&w().random())->unscriptedDraws(), 0) << c.what;
    if (archer) {
      // The stop must come once, before the controller is switched off, so that the soldier does
      // not keep firing while it runs.
      EXPECT_EQ(archer->stops, 1) << c.what;
      EXPECT_FALSE(archer->enabled()) << c.what << ": the controller stays off after a retreat";
    }
    if (c.retreats) {
      // The retreat asks for a fresh decision straight away, without waiting for the timer to run
      // out again.
      EXPECT_TRUE(s->forceDecision) << c.what;
      EXPECT_FLOAT_EQ(s->startPosition.x, -30.f) << c.what << ": a player soldier falls back 30 along -x";
    }
  }
}

TEST_F(CharacterTest, StartUpValues) {
  auto* s = Soldier(0, 0);
  s->lives = 55;
  Frames(1);
  // Three tenths of 55 is 16.5, and the limit is kept as the whole number 16.
  EXPECT_EQ(s->retreatLives, 16);
  EXPECT_FLOAT_EQ(s->startLives, 55);
  EXPECT_TRUE(s->currentAction == &SoldierCore::ActionNone);
  // The pavement band excludes its ends: the model is raised there.
  struct Z { float z, height; };
  for (Z c : {Z{1.8f, 0.25f}, Z{23.3f, 0.25f}, Z{10.f, 0.f}, Z{-5.f, 0.25f}}) {
    s->transform().SetPosition({0, 0, c.z});
    EXPECT_FLOAT_EQ(s->GetModelHeight(), c.height) << c.z;
  }
}

// Death: which lists the unit leaves, the kill count, and what is left of it.
TEST_F(CharacterTest, DeathOutcomeTable) {
  // A soldier with a ragdoll is replaced by it, one with a death clip keeps its body for a while,
  // and one with neither vanishes. In all three the behaviour is gone after one frame.
  struct Case {
    const char* what;
    bool enemy, ally;
    const char* ragdoll;  // template path or ""
    const char* deathClip;
    int kills;
    bool objectStays;  // death clip: the body stays, the behaviour goes
  };
  const Case cases[] = {
      {"enemy with ragdoll", true, false, "Soldiers/Ragdoll", "", 1, false},
      {"player with death clip", false, false, "", "Death", 0, true},
      {"ally, nothing", false, true, "", "", 0, false},
  };
  for (const auto& c : cases) {
    GameModel::ResetBattleState();
    // The kill count is static and would carry over from the case before.
    Manager::ResetStatics();
    auto* s = Soldier(0, 0, c.enemy);
    if (c.ally) s->SetIsAlly();
    s->_ragdollTemplate = engine::AssetRef<engine::Template>(c.ragdoll);
    s->DEATH = c.deathClip;
    Enlist(s);
    Frames(1);
    // A Ref reads as false once its object is destroyed, which a plain pointer could not show.
    // Body and behaviour are held separately because the death clip case keeps one and drops the
    // other.
    engine::Ref<engine::GameObject> body = &s->gameObject();
    engine::Ref<Character> behaviour = s;
    // Soldiers built here have no Rigidbody, so a new one means a ragdoll. The difference is used
    // because ragdolls of earlier cases may still be in the world.
    const size_t ragdollsBefore = w().FindObjectsOfType<engine::Rigidbody>().size();
    s->lives = 0;
    Frames(1);
    EXPECT_EQ(Manager::enemiesKilled, c.kills) << c.what;
    EXPECT_TRUE(GameModel::enemyTroops.empty() && GameModel::enemyTroopObjects.empty()) << c.what;
    if (c.ally) {
      EXPECT_TRUE(GameModel::deployedUnits.empty()) << c.what;
      // A dead ally leaves deployedUnits at once but not PlayerTroops, so code that counts the
      // latter may still see it until the prune.
      EXPECT_EQ(GameModel::PlayerTroops.size(), 1u) << c.what << ": left for the prune";
    } else if (!c.enemy) {
      EXPECT_TRUE(GameModel::PlayerTroops.empty()) << c.what;
    }
    EXPECT_EQ(static_cast<bool>(body), c.objectStays) << c.what;
    EXPECT_FALSE(behaviour) << c.what;
    EXPECT_EQ(w().FindObjectsOfType<engine::Rigidbody>().size() - ragdollsBefore, std::string(c.ragdoll).empty() ? 0u : 1u)
        << c.what;
    EXPECT_EQ(log.Count("DEATH Soldier"), 1) << c.what;
    if (c.objectStays) {
      // The timer takes the body away later, since the soldier's own behaviour no longer exists to
      // do it.
      auto* timer = body->GetComponent<game::DestroyAfterTime>();
      ASSERT_NE(timer, nullptr) << c.what;
      EXPECT_FLOAT_EQ(timer->TimerMax, 3.f);
      EXPECT_EQ(body->GetComponent<engine::NavMeshAgent>(), nullptr) << c.what;
    }
    // Lets the count of one death line hold for each case by itself.
    log.Clear();
  }
}

TEST_F(CharacterTest, DeathRunsOnceWhenOffMeshDeathAndLivesCheckShareAFrame) {
  auto* s = Soldier(0, 0, /*enemy=*/true);
  s->_ragdollTemplate = engine::AssetRef<engine::Template>("Soldiers/Ragdoll");
  Enlist(s);
  // No lives are lost in this frame; it gets start-up out of the way, so that both causes of death
  // fall into the next one.
  Frames(1);
  // No navigation mesh: the forced decision dies off the mesh, then the lives check follows.
  s->currentAction = &SoldierCore::ActionRunningToOpponent;
  s->forceDecision = true;
  s->lives = 0;
  engine::Ref<Character> alive = s;
  Frames(1);
  EXPECT_FALSE(alive);
  // Kill count, ragdoll and log line are checked separately, because a second pass through the
  // death code could repeat any one of them.
  EXPECT_EQ(Manager::enemiesKilled, 1);
  EXPECT_EQ(w().FindObjectsOfType<engine::Rigidbody>().size(), 1u);
  EXPECT_EQ(log.Count("DEATH "), 1);
}

TEST_F(CharacterTest, GrenadeDeathThrowsTheRagdollOtherDeathsLetItFall) {
  Ground();
  for (bool grenade : {false, true}) {
    auto* s = Soldier(0, 0, true);
    s->_ragdollTemplate = engine::AssetRef<engine::Template>("Soldiers/Ragdoll");
    Frames(1);
    // Takes 500 from 100 lives, so the hit both kills and sets the grenade mark. Setting lives to
    // 0 directly kills without the mark.
    if (grenade) s->GrenadeDamage(500);
    else s->lives = 0;
    // The death needs a frame, and the ragdoll then needs a physics step before its velocity says
    // anything.
    Frames(3);
    auto bodies = w().FindObjectsOfType<engine::Rigidbody>();
    ASSERT_FALSE(bodies.empty());
    const float up = bodies.back()->velocity().y;
    if (grenade) EXPECT_GT(up, 1.f) << "thrown";
    else EXPECT_LE(up, 0.f) << "falls";
    // The old ragdolls must be gone before the second pass, which looks at whichever body comes
    // last in the list. The frame below carries out the destruction.
    for (auto* b : bodies) w().Destroy(&b->gameObject());
    Frames(1);
  }
}

TEST_F(CharacterTest, MissingBloodEffectIsLoggedAndTheDeathGoesOn) {
  auto* s = Soldier(0, 0, true);
  // The effect is requested from a path that cannot be loaded. The failure may cost the effect but
  // not the kill count or the removal of the body, which the checks below cover.
  s->_useBlood = true;
  s->_bloodTemplate = engine::AssetRef<engine::Template>("Game/NoSuchBlood");
  Enlist(s);
  engine::Ref<engine::GameObject> body = &s->gameObject();
  Frames(1);
  s->lives = 0;
  Frames(1);
  EXPECT_TRUE(log.Contains("Game/NoSuchBlood"));
  EXPECT_EQ(Manager::enemiesKilled, 1);
  EXPECT_FALSE(body);
}

TEST_F(CharacterTest, BattleWonStripsPlayerSoldiersWhileTheEventIsRaised) {
  auto* a = Soldier(0, 0, false, "A");
  auto* b = Soldier(3, 0, false, "B");
  auto* e = Soldier(20, 0, true, "E");
  auto* archer = a->gameObject().AddComponent<RecordingArcher>();
  a->_archer = archer;
  Frames(1);
  // Soldiers subscribe in their start-up, so the count is right only after a frame; the enemy is
  // not among them.
  EXPECT_EQ(GameModel::onBattleWon.Count(), 2);
  engine::Ref<Character> ra = a, rb = b, re = e;
  engine::Ref<RecordingArcher> rArcher = archer;
  // Both listeners take themselves off the event while it is being raised, so the event has to
  // cope with its list changing under it. Neither soldier may be skipped.
  GameModel::RaiseBattleWon();
  // Checked before the next frame: the shooting stops inside the event, while the components go
  // with the frame.
  EXPECT_EQ(archer->stops, 1);
  Frames(1);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_FALSE(rArcher);
  EXPECT_TRUE(re) << "enemy soldiers do not listen to the battle won";
  EXPECT_NE(w().Find("A"), nullptr) << "the body stays";
  // Removed soldiers must leave no subscription behind, or a later event would call into destroyed
  // behaviours. The single one left belongs to the enemy.
  EXPECT_EQ(GameModel::onBattleWon.Count(), 0);
  EXPECT_EQ(GameModel::onPlayerAttack.Count(), 0);
  EXPECT_EQ(GameModel::onEnemyAttack.Count(), 1);
}

TEST_F(CharacterTest, SoldierWithoutClipPlayerStaysInertWithANamedError) {
  auto* go = w().CreateObject("Broken");
  go->AddComponent<engine::NavMeshAgent>();
  auto* c = go->AddComponent<Character>();
  c->lives = 10;
  // With the battle running a working soldier would act and, having no mesh here, die. Staying in
  // the world shows that the inert one skips its updates.
  GameModel::battleStarted = true;
  Frames(3);
  EXPECT_TRUE(log.Contains("Soldier 'Broken': no clip player"));
  EXPECT_TRUE(c->inert());
  // The error is found before the soldier subscribes, so no event can reach the half-built unit.
  EXPECT_EQ(GameModel::onPlayerAttack.Count(), 0);
  EXPECT_NE(w().Find("Broken"), nullptr) << "no death off the mesh: it does nothing";
}

TEST_F(CharacterTest, ShippedFootTemplatesLoadAndStartClean) {
  // The ragdoll must stay last. It is loaded like the others, but the spawning loop stops one
  // short of the end because it is no Character. New units go before it.
  const char* paths[] = {"Units/PistolA",        "Units/CSG36",          "Units/CSRPG",          "Units/DarkMechLightA",
                         "Units/DarkMechLightB", "Units/DarkMechLightC", "Units/DarkMechLightD", "Units/DarkMechLightE",
                         "Troops/Swordsman",     "Troops/Pistolman",     "Troops/Archer",        "Troops/Rifleman",
                         "Troops/Grenadier",     "Troops/Wizard",        "Troops/Skeleton",      "Troops/Mage",
                         "Soldiers/Ragdoll"};
  for (const char* p : paths) {
    std::string error;
    EXPECT_NE(engine::Resources::TryLoad<engine::Template>(p, error), nullptr) << p << ": " << error;
  }
  for (const char* p : {"Soldiers/Infantry", "Soldiers/Melee", "Soldiers/Robot", "Soldiers/Wizard"}) {
    std::string error;
    EXPECT_NE(engine::Resources::TryLoad<engine::ClipSet>(p, error), nullptr) << p << ": " << error;
  }
  // Built before the spawning, as units off the navigation mesh can die when they decide to move.
  Ground();
  for (size_t i = 0; i + 1 < std::size(paths); ++i) {
    // Spaced 3 apart along x, so the units do not start inside one another.
    engine::GameObject* go = game::ResourceSpawner::Spawn(paths[i], {static_cast<float>(i) * 3, 0, 0});
    ASSERT_NE(go, nullptr) << paths[i];
    auto* c = go->GetComponent<Character>();
    ASSERT_NE(c, nullptr) << paths[i];
    EXPECT_NE(go->GetComponent<engine::CapsuleCollider>(), nullptr) << paths[i];
    Frames(1);
    EXPECT_FALSE(c->inert()) << paths[i];
    // An ASSERT, because the lines below dereference the bar and its slider.
    ASSERT_TRUE(c->healthbar) << paths[i];
    ASSERT_NE(c->healthbar->GetComponent<engine::Slider>(), nullptr) << paths[i];
    // Holds only after the first frame, when start-up has fitted the bar's range to the unit's own
    // lives.
    EXPECT_FLOAT_EQ(c->healthbar->GetComponent<engine::Slider>()->maxValue(), c->lives) << paths[i];
    EXPECT_TRUE(c->selectedObject) << paths[i];
    EXPECT_TRUE(c->dustParticles) << paths[i];
    EXPECT_TRUE(c->agent) << paths[i];
    EXPECT_GT(c->damage, 0) << paths[i];
    EXPECT_GE(c->lives, 1) << paths[i];
  }
  // Leaving out the first letter matches both "Error" and "error". It runs after all units have
  // started, so it covers messages from any of them.
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

}  // namespace
