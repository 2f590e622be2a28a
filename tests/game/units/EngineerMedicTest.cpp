// Engineers and medics: the work timelines (who is left when, opponents worn down), the idle
// trigger, the stuck check, the side tests from both sides, the attack order's retry off the mesh
// and the repeating one-clip attack cycle.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipSet.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/battle/Manager.h"
#include "game/battle/ResourceSpawner.h"
#include "game/units/CharacterEngie.h"
#include "game/units/CharacterMedic.h"
#include "support/GameTest.h"

namespace {

using engine::Vector3;
using game::BaseCharacter;
using game::CharacterEngie;
using game::CharacterMedic;
using game::GameModel;
using game::SoldierCore;

// Picks the component that Worker adds. CharacterMedic converts to CharacterEngie, so the tests
// drive both kinds through one CharacterEngie pointer.
enum class Kind { Engineer, Medic };

// Fixture for both kinds of worker. A test builds the ground, places workers and units, calls
// StartAll once, and only then gives orders or runs time; wounds asked for in Unit take effect no
// earlier than StartAll.
class EngineerMedicTest : public testing_support::GameTest {
 protected:

  void Ground() {
    auto* s = w().CreateObject("Ground")->AddComponent<engine::NavMeshSurface>();
    s->size = {300, 0, 300};
    // An ASSERT in a helper leaves only the helper, so after a failed build the calling test still
    // runs on, without a mesh.
    ASSERT_TRUE(engine::NavMesh::Current().Build());
  }
  // An engineer or medic at (x, 0, 0), in its side's list; it starts next frame.
  CharacterEngie* Worker(Kind kind, float x, bool enemy, bool archer = false) {
    auto* go = w().CreateObject(kind == Kind::Engineer ? "Engineer" : "Medic");
    go->transform().SetPosition({x, 0, 0});
    auto* anim = w().CreateObject("Model", &go->transform())->AddComponent<engine::Animation>();
    anim->clips = engine::AssetRef<engine::ClipSet>("Soldiers/Infantry");
    go->AddComponent<engine::NavMeshAgent>();
    // The medic pointer converts to its base here, because both branches of the choice need one
    // common type.
    CharacterEngie* c = kind == Kind::Engineer ? go->AddComponent<CharacterEngie>() : go->AddComponent<CharacterMedic>();
    c->_animation = anim;
    c->lives = 100;
    c->minAttackDistance = 10;
    c->_useBlood = false;
    if (archer) c->_archer = go->AddComponent<game::RangedAttackBase>();
    if (enemy) c->SetIsEnemy();
    Enlist(c, enemy, false);
    return c;
  }
  // A unit that stands still: a vehicle or a foot unit of a side, lives of start lives.
  BaseCharacter* Unit(float x, bool enemy, bool tank, float lives, float startLives, const char* name = "Unit") {
    auto* go = w().CreateObject(name);
    go->transform().SetPosition({x, 0, 0});
    auto* u = go->AddComponent<BaseCharacter>();
    u->_isEnemy = enemy;
    u->IsTank = tank;
    // Both values begin at the start lives, and the wanted lives wait in pending. For a unit at 60
    // of 100, the first frame sees 100 and StartAll then writes 60.
    u->lives = u->startLives = startLives;
    pending.push_back({u, lives});
    Enlist(u, enemy, tank);
    return u;
  }
  // Puts a unit in its side's list. A tank also goes into the vehicle list, which both sides
  // share, so a tank is found in two lists.
  void Enlist(BaseCharacter* u, bool enemy, bool tank) {
    if (enemy) GameModel::RegisterEnemyTroop(&u->transform());
    else GameModel::RegisterDeployedUnit(&u->transform());
    if (tank) GameModel::vehicles.emplace_back(&u->gameObject());
  }
  // Starts everything; the units' wounds are set after their start stored the start lives.
  void StartAll() {
    Frames(1);
    for (auto& [u, lives] : pending) u->lives = lives;
    // Without this, a later StartAll in the same test would write through pointers to units that
    // an earlier table row has destroyed.
    pending.clear();
  }
  // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so a
  // product just under a whole number does not lose one.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // The running state is stored as a pointer to a SoldierCore member, so the CharacterEngie member
  // is cast down to that type before the two are compared. States of SoldierCore itself, such as
  // ActionNone, can be passed too.
  static bool Is(const CharacterEngie* c, void (CharacterEngie::*state)()) {
    return c->currentAction == static_cast<SoldierCore::Action>(state);
  }
  // Units with the lives they should have after their start; filled by Unit and emptied by
  // StartAll.
  std::vector<std::pair<BaseCharacter*, float>> pending;
};

// Work on one target: a friend gains 2 per second until past the end of the work and no further;
// an opponent loses 1 per second.
TEST_F(EngineerMedicTest, WorkTimelines) {
  struct Case {
    const char* what;
    Kind kind;
    bool workerEnemy, targetEnemy, tank;
    float lives, startLives;
    float after10s;        // lives 10 s into the work
    // A negative value means the row checks no end of work. For the medic rows it is 200 with
    // start lives of 100, so a medic goes on to twice the start lives, while an engineer stops at
    // them.
    float doneAbove;       // the work ends past this
  };
  const Case cases[] = {
      {"engineer, own vehicle at 60%", Kind::Engineer, false, false, true, 60, 100, 80, 100},
      {"enemy engineer, own vehicle", Kind::Engineer, true, true, true, 60, 100, 80, 100},
      {"medic, own soldier at half", Kind::Medic, false, false, false, 50, 100, 70, 200},
      {"enemy medic, own soldier", Kind::Medic, true, true, false, 50, 100, 70, 200},
      {"engineer, damaged enemy vehicle", Kind::Engineer, false, true, true, 60, 100, 50, -1},
      {"medic, opponent only", Kind::Medic, false, true, false, 100, 100, 90, -1},
  };
  for (const auto& k : cases) {
    GameModel::ResetBattleState();
    Ground();
    CharacterEngie* c = Worker(k.kind, 0, k.workerEnemy);
    BaseCharacter* t = Unit(5, k.targetEnemy, k.tank, k.lives, k.startLives, "Target");
    StartAll();
    Seconds(0.2f);
    c->RecieveCommandAttack();
    // First decision after 0.444 s; the work begins there.
    Frames(28);
    // A failed ASSERT here leaves the whole test, so the remaining rows do not run.
    ASSERT_TRUE(Is(c, &CharacterEngie::ActionAttacking)) << k.what;
    // Taken after the decision, since a little work may already be done by this frame. Only the
    // change is compared: 80 - 60 = 20 lives gained in 10 s for a vehicle, 50 - 60 = -10 for an
    // opponent.
    const float begin = t->lives;
    Seconds(10);
    EXPECT_NEAR(t->lives - begin, k.after10s - k.lives, 0.1f) << k.what;
    if (k.doneAbove > 0) {
      // Long enough for the slowest row: from 50 to 200 at 2 per second takes 75 s.
      Seconds(100);
      EXPECT_GT(t->lives, k.doneAbove) << k.what << ": left only past the end of the work";
      // Leaves room for one step of up to 0.46 s at 2 per second to overshoot, so the ceiling is
      // 100.92 or 200.92.
      EXPECT_LE(t->lives, k.doneAbove + 2 * 0.46f) << k.what << ": later bursts add nothing";
    }
    w().Destroy(&c->gameObject());
    w().Destroy(&t->gameObject());
    // The old ground must go before the next row builds its own; the frame that follows lets the
    // removals finish.
    for (auto* g : w().FindObjectsOfType<engine::NavMeshSurface>()) w().Destroy(&g->gameObject());
    Frames(1);
  }
}

TEST_F(EngineerMedicTest, IdleTriggerTable) {
  struct Case {
    const char* what;
    Kind kind;
    bool workerEnemy;
    float x;  // the other unit's place
    bool otherEnemy, tank;
    float lives;  // of 100
    bool runs;
  };
  // The rows bracket the trigger distance: an opponent sets the worker off at 10 but not at 20,
  // while its own damaged vehicle or wounded soldier still does at 40.
  const Case cases[] = {
      {"opponent at 10 runs", Kind::Engineer, false, 10, true, false, 100, true},
      {"opponent at 20 stays", Kind::Engineer, false, 20, true, false, 100, false},
      {"own damaged vehicle at 40 runs", Kind::Engineer, false, 40, false, true, 50, true},
      {"medic: opponent at 10 runs", Kind::Medic, false, 10, true, false, 100, true},
      {"medic: opponent at 20 stays", Kind::Medic, false, 20, true, false, 100, false},
      {"medic: own wounded soldier at 40 runs", Kind::Medic, false, 40, false, false, 50, true},
      {"enemy medic: player unit at 10 runs", Kind::Medic, true, 10, false, false, 100, true},
      {"enemy engineer: own damaged vehicle at 40 runs", Kind::Engineer, true, 40, true, true, 50, true},
  };
  for (const auto& k : cases) {
    GameModel::ResetBattleState();
    Ground();
    CharacterEngie* c = Worker(k.kind, 0, k.workerEnemy);
    BaseCharacter* other = Unit(0, k.otherEnemy, k.tank, k.lives, 100, "Other");
    // The row's x is used along the z axis, which is why the facing check below reads the z part
    // of the forward vector.
    other->transform().SetPosition({0, 0, k.x});
    StartAll();
    c->StopAndIdle();
    // Restarts the idle clock, so the 2 s before the first search count from here: still idle at
    // 1.9 s, decided by 2.1 s.
    c->actionTimer = 0;
    Seconds(1.9f);
    EXPECT_TRUE(Is(c, &CharacterEngie::ActionIdle)) << k.what << ": no search in the first 2 s";
    Seconds(0.2f);
    EXPECT_EQ(!Is(c, &CharacterEngie::ActionIdle), k.runs) << k.what;
    if (!k.runs) {
      // Above 0.99 means the worker faces the unit to within about 8 degrees.
      const Vector3 f = c->transform().forward();
      EXPECT_GT(f.z, 0.99f) << k.what << ": faces it";
    }
    w().Destroy(&c->gameObject());
    w().Destroy(&other->gameObject());
    for (auto* g : w().FindObjectsOfType<engine::NavMeshSurface>()) w().Destroy(&g->gameObject());
    Frames(1);
  }
}

TEST_F(EngineerMedicTest, StuckCheckTable) {
  struct Case {
    const char* what;
    bool enemy, army, ordered;
    float moveAt;  // seconds; < 0: never moves
    float diesAt;  // < 0: lives
  };
  // The times fit checks at 2 s and 6 s. A move at 1 s passes the first but not the second;
  // another at 5.8 s passes the second as well.
  const Case cases[] = {
      {"enemy, ordered, never moves: 2 s", true, false, true, -1, 2},
      {"enemy, ordered, moved at 1 s: 6 s", true, false, true, 1, 6},
      {"enemy, moved at 1 s and 5.8 s: lives", true, false, true, 1, -1},
      {"enemy, never ordered: not stuck", true, false, false, -1, -1},
      {"army, ordered, never moves: 2 s", false, true, true, -1, 2},
      {"player, ordered, never moves: no check", false, false, true, -1, -1},
  };
  for (const auto& k : cases) {
    GameModel::ResetBattleState();
    game::Manager::ResetStatics();
    // The log and the kill count are compared as totals for one row, so both must start from zero
    // each time.
    log.Clear();
    Ground();
    CharacterEngie* c = Worker(Kind::Engineer, 0, k.enemy);
    if (k.army) c->SetIsArmy();
    // Turns false once the unit is destroyed, while the plain pointer would dangle; after a
    // possible death, test this before using c.
    engine::Ref<CharacterEngie> alive = c;
    StartAll();
    if (k.ordered) c->RecieveCommandAttack();
    // StartAll has already run one frame, so the clock starts there. The times given to runTo are
    // counted from the unit's start, not from the previous call.
    float t = 1.f / 60;
    auto runTo = [&](float s) {
      for (; t < s; t += 1.f / 60) Frames(1);
    };
    if (k.moveAt > 0) {
      runTo(k.moveAt);
      c->agent->Warp(c->transform().position() + Vector3(3, 0, 0));
      if (k.diesAt < 0) {
        runTo(5.8f);
        c->agent->Warp(c->transform().position() + Vector3(3, 0, 0));
      }
    }
    // Rows that should live run to 7 s, past the 6 s at which a unit that moved once dies.
    runTo(k.diesAt > 0 ? k.diesAt - 0.1f : 7);
    if (k.diesAt > 0) {
      EXPECT_TRUE(alive) << k.what << ": not before";
      runTo(k.diesAt + 0.1f);
      EXPECT_FALSE(alive) << k.what;
      EXPECT_EQ(log.Count("CheckStartPos Death"), 1) << k.what;
      EXPECT_EQ(game::Manager::enemiesKilled, k.enemy ? 1 : 0) << k.what << ": enemy deaths are kills";
    } else {
      EXPECT_TRUE(alive) << k.what;
      if (alive) w().Destroy(&c->gameObject());
    }
    for (auto* g : w().FindObjectsOfType<engine::NavMeshSurface>()) w().Destroy(&g->gameObject());
    Frames(1);
  }
}

// The running decision of a ranged worker, from both sides: it falls back home from an opponent
// while any vehicle is left (a medic never does) and works on its own side's vehicles.
TEST_F(EngineerMedicTest, RunningDecisionSideTests) {
  struct Case {
    const char* what;
    Kind kind;
    bool workerEnemy;
    bool targetEnemy, targetTank;
    float targetLives;
    bool otherVehicle;  // a healthy vehicle elsewhere
    bool retreats;
  };
  // The first row differs from the fifth only in the vehicle and from the last only in the kind of
  // worker, so each pair isolates one condition for the retreat.
  const Case cases[] = {
      {"player engineer, enemy soldier, a vehicle exists", Kind::Engineer, false, true, false, 100, true, true},
      {"enemy engineer, player soldier, a vehicle exists", Kind::Engineer, true, false, false, 100, true, true},
      {"enemy engineer, own damaged vehicle", Kind::Engineer, true, true, true, 50, false, false},
      {"player engineer, own damaged vehicle", Kind::Engineer, false, false, true, 50, false, false},
      {"player engineer, enemy soldier, no vehicle", Kind::Engineer, false, true, false, 100, false, false},
      {"player medic, enemy soldier, a vehicle exists", Kind::Medic, false, true, false, 100, true, false},
  };
  for (const auto& k : cases) {
    GameModel::ResetBattleState();
    Ground();
    CharacterEngie* c = Worker(k.kind, 0, k.workerEnemy, /*archer=*/true);
    BaseCharacter* t = Unit(5, k.targetEnemy, k.targetTank, k.targetLives, 100, "Target");
    t->TankSize = 0;
    BaseCharacter* v = k.otherVehicle ? Unit(0, k.workerEnemy, true, 100, 100, "Vehicle") : nullptr;
    if (v) {
      v->transform().SetPosition({0, 0, 80});
      // Only in the vehicle list: it is no one's target.
      GameModel::ResetBattleState();
      // The reset emptied the lists that Worker and Unit had filled, so the worker and its target
      // must be entered again.
      Enlist(c, k.workerEnemy, false);
      Enlist(t, k.targetEnemy, k.targetTank);
      GameModel::vehicles.emplace_back(&v->gameObject());
    }
    StartAll();
    c->RecieveCommandAttack();
    Frames(28);
    EXPECT_TRUE(c->currentTarget == &t->transform()) << k.what;
    EXPECT_EQ(Is(c, &CharacterEngie::ActionRunningToCover), k.retreats) << k.what;
    // Checked apart from the retreat, so a worker that is merely still running fails a row that
    // expects work.
    EXPECT_EQ(Is(c, &CharacterEngie::ActionAttacking), !k.retreats) << k.what;
    w().Destroy(&c->gameObject());
    w().Destroy(&t->gameObject());
    if (v) w().Destroy(&v->gameObject());
    for (auto* g : w().FindObjectsOfType<engine::NavMeshSurface>()) w().Destroy(&g->gameObject());
    Frames(1);
  }
}

TEST_F(EngineerMedicTest, AnAttackOrderOffTheMeshIsRetriedInsteadOfKilling) {
  // No ground exists yet, so the agent starts without a mesh to stand on.
  CharacterEngie* c = Worker(Kind::Medic, 0, false);
  engine::Ref<CharacterEngie> alive = c;
  StartAll();
  c->RecieveCommandAttack();
  Seconds(1);
  ASSERT_TRUE(alive);
  EXPECT_TRUE(Is(c, &SoldierCore::ActionNone));
  // The mesh appears under a waiting unit and no second order is given; the first one must take
  // effect by itself within half a second.
  Ground();
  Seconds(0.5f);
  ASSERT_TRUE(alive);
  EXPECT_FALSE(Is(c, &SoldierCore::ActionNone)) << "on the mesh now: it runs";
}

TEST_F(EngineerMedicTest, AOneClipAttackCycleRepeatsOncePerClip) {
  Ground();
  CharacterEngie* c = Worker(Kind::Engineer, 0, false);
  // With a million lives the foe cannot be worn down during the test, so the attack is not cut
  // short.
  Unit(5, true, false, 1e6f, 1e6f, "Foe");
  StartAll();
  c->RecieveCommandAttack();
  Frames(28);
  ASSERT_TRUE(Is(c, &CharacterEngie::ActionAttacking));
  const int before = c->attackCount;
  Seconds(3);
  // "Attacking" lasts 0.6 s: about five cycles, not one a frame.
  EXPECT_GE(c->attackCount - before, 4);
  // 3 s / 0.6 s = 5 cycles, with one either way for where the count began. Counting each frame
  // would give about 180.
  EXPECT_LE(c->attackCount - before, 6);
}

}  // namespace

namespace {

TEST_F(EngineerMedicTest, ShippedTemplatesStartClean) {
  Ground();
  for (const char* path : {"Troops/Engineer", "Troops/Medic", "Troops/MedicSphere"}) {
    engine::GameObject* go = game::ResourceSpawner::Spawn(path, {0, 0, 0});
    ASSERT_NE(go, nullptr) << path;
    // Asking for the base type also finds a CharacterMedic, so one lookup serves all the
    // templates.
    auto* c = go->GetComponent<CharacterEngie>();
    ASSERT_NE(c, nullptr) << path;
    Frames(1);
    EXPECT_FALSE(c->inert()) << path;
    EXPECT_TRUE(c->healthbar && c->selectedObject && c->dustParticles && c->agent) << path;
    EXPECT_GE(c->lives, 1) << path;
  }
  // The missing first letter lets the search match both "Error" and "error". The log is read once,
  // after all the templates have started.
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

}  // namespace
