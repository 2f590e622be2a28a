// The small behaviours of the soldier templates: the clip-event relays (the sword sounds), the
// attack radius, the blade, the recoil, the ejected soldier and the turntable; cover points and
// the ragdoll's throw.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/Random.h"
#include "engine/media/MediaModule.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/Manager.h"
#include "game/battle/ResourceSpawner.h"
#include "game/presentation/GameSounds.h"
#include "game/units/AttackSoundAnimationEvent.h"
#include "game/units/Character.h"
#include "game/units/CrouchCover.h"
#include "game/units/RagdollController.h"
#include "game/units/SetAgentRadiusOnAttack.h"
#include "game/units/SniperRecoil.h"
#include "game/units/SoldierEjecting.h"
#include "game/units/SpikesRotateOnAttack.h"
#include "game/units/WeaponContainerUI.h"
#include "support/GameTest.h"

namespace {

using engine::GameObject;
using engine::ScriptedRandom;
using engine::Vector3;
using game::Character;
using game::GameModel;
using game::SoldierCore;

// Runs the small soldier components one at a time, some on bare objects and some on the shipped
// templates, and checks them by counting frames at 60 to the second. Sounds are read back from the
// media module's record, and unit lists and covers from GameModel, which is shared by the whole
// process, so tests that loop over cases reset or clear these between passes. Components that
// follow a soldier are driven by setting IsAttacking by hand while its action is ActionNone, so
// the soldier's own decisions do not interfere. The cover tests build on the same fixture.
class SoldierBehavioursTest : public testing_support::GameTest {
 protected:
  // Flat ground at height 0 for agents to walk on. It has no collider, so bodies do not come to
  // rest on it.
  void Ground() {
    auto* s = w().CreateObject("Ground")->AddComponent<engine::NavMeshSurface>();
    s->size = {200, 0, 200};
    ASSERT_TRUE(engine::NavMesh::Current().Build());
  }
  void SoundBank() {
    ASSERT_NE(game::ResourceSpawner::Spawn("Game/GameSounds", {0, 0, 0}), nullptr);
    // Gives the bank a frame to start before a test asks it for a sound.
    Frames(1);
  }
  // Counts the entries since the record was last cleared whose clip name contains the given part.
  // Clips that share the part are counted together.
  int Played(const std::string& part) {
    int n = 0;
    for (const auto& e : w().Module<engine::MediaModule>().record().entries())
      if (e.clip.find(part) != std::string::npos) ++n;
    return n;
  }
  // An instance is found by the name of its template's root object, which need not match the
  // template's path.
  static std::string BloodName() { return engine::Resources::Load<engine::Template>("Game/BloodRedDarker")->root.name; }
  void Script(ScriptedRandom r) { w().SetRandom(std::make_unique<ScriptedRandom>(std::move(r))); }
};

TEST_F(SoldierBehavioursTest, ASwordsmanAttackingSoundsItsSwordThroughTheModelsRelay) {
  Ground();
  SoundBank();
  GameObject* sword = game::ResourceSpawner::Spawn("Troops/Swordsman", {0, 0, 0});
  GameObject* foe = game::ResourceSpawner::Spawn("Units/DarkMechLightA", {2, 0, 0});
  ASSERT_TRUE(sword && foe);
  auto* c = sword->GetComponent<Character>();
  foe->GetComponent<Character>()->SetIsEnemy();
  // Lets both units get through their start-up before the test sets lives, target and attack by
  // hand.
  Frames(10);
  // Enough lives to outlast two seconds of blows; a dead foe would end the attack before the
  // second swing.
  foe->GetComponent<Character>()->lives = 1e6f;
  // The target is set before StartAttack, so the attack begins with someone to strike.
  c->currentTarget = &foe->transform();
  c->StartAttack();
  Frames(120);  // two seconds: a few 0.8-0.9 s swings
  EXPECT_GE(Played("Sword"), 2);
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("OnSwordAttackSound"), std::string::npos) << line;
}

TEST_F(SoldierBehavioursTest, RelaysLeaveASoldierThatIsGoneOrSwitchedOff) {
  SoundBank();
  struct Case {
    const char* what;
    int state;  // 0 acting, 1 disabled, 2 dead, 3 removed
    int swords;
  };
  for (const Case& k : {Case{"acting", 0, 1}, Case{"disabled", 1, 0}, Case{"dead this frame", 2, 0},
                        Case{"component removed", 3, 0}}) {
    // The record outlives the unit, so without this the sound of the acting case would be counted
    // in the cases that expect none.
    w().Module<engine::MediaModule>().record().Clear();
    auto* unit = w().CreateObject("Unit");
    auto* c = unit->AddComponent<Character>();
    // Death is called in one of the cases, and this soldier has been given no blood effect to
    // show.
    c->_useBlood = false;
    auto* relay = w().CreateObject("Model", &unit->transform())->AddComponent<game::AttackSoundAnimationEvent>();
    relay->_character = c;
    if (k.state == 1) c->SetEnabled(false);
    // The relay is called right after this with no frame between, so the death itself has to
    // silence it, not the later removal of the object.
    if (k.state == 2) c->Death();
    if (k.state == 3) {
      w().Destroy(c);
      // Destroy takes effect in the frame, after which the relay's reference to the soldier reads
      // as null.
      Frames(1);
    }
    relay->OnSwordAttackSound();
    EXPECT_EQ(Played("Sword"), k.swords) << k.what;
    w().Destroy(unit);
    Frames(1);
  }
}

TEST_F(SoldierBehavioursTest, AttackRadiusWidensAfterTheDelayAndAShortAttackLeavesItWide) {
  auto* unit = w().CreateObject("Unit");
  auto* agent = unit->AddComponent<engine::NavMeshAgent>();
  auto* c = unit->AddComponent<Character>();
  c->lives = 100;
  c->SetEnabled(false);  // its flag is driven by hand here
  auto* r = unit->AddComponent<game::SetAgentRadiusOnAttack>();
  r->_agent = agent;
  r->_character = c;
  // Acting needs the soldier enabled; keep it from running its own start-up and decisions.
  c->SetEnabled(true);
  // With no action of its own the soldier will not change IsAttacking, so the flag keeps the value
  // that the test gives it.
  c->currentAction = &SoldierCore::ActionNone;
  Frames(1);
  EXPECT_FLOAT_EQ(agent->radius, 1.f);
  c->IsAttacking = true;
  Frames(20);  // 0.33 s
  EXPECT_FLOAT_EQ(agent->radius, 1.f) << "before the delay";
  c->IsAttacking = false;
  Frames(1);
  EXPECT_FLOAT_EQ(agent->radius, 1.f) << "the attack ended: idle radius";
  Frames(20);
  // The delay runs on from the start of the attack, 41 frames or 0.68 s ago, although the attack
  // lasted only 20 frames. Ending an attack sets the idle radius once but does not cancel the
  // widening.
  EXPECT_FLOAT_EQ(agent->radius, 2.f) << "the pending widening still comes";
  c->IsAttacking = true;
  Frames(2);
  c->IsAttacking = false;
  Frames(2);
  // Read four frames after the second attack began, well before that attack's own delayed widening
  // is due.
  EXPECT_FLOAT_EQ(agent->radius, 1.f);
}

TEST_F(SoldierBehavioursTest, SniperRecoilRisesSinksAndEndsAtZero) {
  auto* go = w().CreateObject("Shot");
  auto* a = go->AddComponent<game::SniperRecoil>();
  // The component destroys itself when the kick is over, so its end is checked through a Ref.
  engine::Ref<game::SniperRecoil> ra = a;
  Frames(1);
  Frames(5);
  // The lift is one static value shared by all recoils: above zero at 0.1 s and below zero by 0.27
  // s.
  EXPECT_GT(game::SniperRecoil::AddedHeight, 0.f) << "kicking";
  Frames(10);
  EXPECT_LT(game::SniperRecoil::AddedHeight, 0.f) << "returning, from a reset lift";
  auto* b = w().CreateObject("Shot2")->AddComponent<game::SniperRecoil>();
  (void)b;
  Frames(1);
  EXPECT_GT(game::SniperRecoil::AddedHeight, 0.f) << "a second recoil resets the shared lift";
  Frames(60);
  EXPECT_FALSE(ra);
  // The last recoil to end must leave exactly zero, since the static value would otherwise carry
  // over into the next shot.
  EXPECT_FLOAT_EQ(game::SniperRecoil::AddedHeight, 0.f);
  EXPECT_EQ(w().FindObjectsOfType<game::SniperRecoil>().size(), 0u);
}

TEST_F(SoldierBehavioursTest, EjectedSoldierLandsAtHeightThreeInItsSidesList) {
  for (bool enemy : {false, true}) {
    // Clears the lists, so the single entry expected below can only be the soldier that lands in
    // this pass.
    GameModel::ResetBattleState();
    auto* go = w().CreateObject("Ejecting");
    go->transform().SetPosition({5, 20, 5});
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;  // never sinks below 4: it lands when the glide times out
    auto* e = go->AddComponent<game::SoldierEjecting>();
    e->_body = body;
    e->_soldierTemplate = engine::AssetRef<engine::Template>("Troops/Pistolman");
    e->IsEnemy = enemy;
    engine::Ref<GameObject> alive = go;
    // 3 + 1 + 5 = 9 s are 540 frames. The check at 535 finds it still gliding, and ten more frames
    // take it past the end.
    Frames(60 * 9 - 5);
    EXPECT_TRUE(alive) << "rise 3 s, coast 1 s, glide 5 s";
    Frames(10);
    EXPECT_FALSE(alive);
    const auto& list = enemy ? GameModel::enemyTroops : GameModel::PlayerTroops;
    ASSERT_EQ(list.size(), 1u) << enemy;
    // The body is still above 4 when time runs out, so the height of 3 is set by the landing and
    // not reached by falling; x is carried over from the glide.
    EXPECT_FLOAT_EQ(list[0]->position().y, 3.f);
    EXPECT_FLOAT_EQ(list[0]->position().x, 5.f);
    EXPECT_EQ((enemy ? GameModel::deployedUnits : GameModel::enemyTroopObjects).size(), 0u);
    // The soldier that landed is an object of its own and does not go away with the ejected one.
    for (auto& t : list) w().Destroy(&t->gameObject());
    Frames(1);
  }
}

TEST_F(SoldierBehavioursTest, ShippedEjectedSoldiersLandOnTheirVehiclesSide) {
  Ground();
  for (bool enemy : {false, true}) {
    GameModel::ResetBattleState();
    GameObject* go = game::ResourceSpawner::Spawn(enemy ? "Units/SoldierPistolBEjectingEnemy" : "Units/SoldierPistolBEjecting",
                                                  {0, 3, 0});
    ASSERT_TRUE(go);
    // One second more than the 9 s of rise, coast and glide, so it has landed even if it never
    // sinks far enough to land early.
    Frames(60 * 10);
    const auto& list = enemy ? GameModel::enemyTroops : GameModel::PlayerTroops;
    ASSERT_EQ(list.size(), 1u) << enemy;
    EXPECT_FLOAT_EQ(list[0]->position().y, 3.f);
    // The landed soldier fights for the side whose list it joined.
    auto* soldier = list[0]->gameObject().GetComponent<Character>();
    ASSERT_TRUE(soldier);
    // Side flag and tag are checked apart, because other code may go by either of them.
    EXPECT_EQ(soldier->IsEnemy(), enemy);
    EXPECT_EQ(list[0]->gameObject().CompareTag("Enemy"), enemy);
    for (auto& t : list) w().Destroy(&t->gameObject());
    Frames(1);
  }
}

TEST_F(SoldierBehavioursTest, BladeSplatsAtFullVolumeOnlyAndBleedsTheTarget) {
  SoundBank();
  auto* unit = w().CreateObject("Unit");
  auto* c = unit->AddComponent<Character>();
  c->lives = 100;
  // Held off while the blade is wired up, then switched on with no action, so the only changes to
  // IsAttacking come from this test.
  c->SetEnabled(false);
  auto* victim = w().CreateObject("Victim")->AddComponent<Character>();
  victim->SetEnabled(false);
  // The blood comes from the target's own template, not from the blade or its soldier.
  victim->_bloodTemplate = engine::AssetRef<engine::Template>("Game/BloodRedDarker");
  auto* blade = w().CreateObject("Blade", &unit->transform());
  auto* source = blade->AddComponent<engine::AudioSource>();
  // Starts silent, so the rise to full volume can be timed from the start of the attack.
  source->volume = 0;
  auto* spikes = blade->AddComponent<game::SpikesRotateOnAttack>();
  spikes->_character = c;
  spikes->_audioSource = source;
  spikes->_direction = {0, 360, 0};
  c->SetEnabled(true);
  c->currentAction = &SoldierCore::ActionNone;
  c->currentTarget = &victim->transform();
  Frames(1);
  c->IsAttacking = true;
  Frames(31);  // the whir reaches full volume in 0.5 s; the splat timer only runs from then
  EXPECT_EQ(Played("Splat"), 0);
  // 89 frames, or 1.48 s, into the attack. The splat is due at 0.5 + 1 = 1.5 s, which the next
  // four frames pass.
  Frames(58);
  EXPECT_EQ(Played("Splat"), 0) << "the first splat is 1 s after full volume";
  Frames(4);
  EXPECT_EQ(Played("Splat"), 1);
  EXPECT_NE(w().Find(BloodName()), nullptr) << "the target's blood at the blade";
  // One second is longer than the longest wait of 0.9 s, so at least one more splat must fall
  // within it.
  Frames(60);
  EXPECT_GE(Played("Splat"), 2) << "later ones within 0.4 to 0.9 s";
  c->IsAttacking = false;
  Frames(40);
  EXPECT_LE(source->volume, 0.f) << "idle fades the whir out";
}

TEST_F(SoldierBehavioursTest, TheBladeMechsBladeIsWiredToItsSoldierAndWhir) {
  GameObject* mech = game::ResourceSpawner::Spawn("Units/DarkMechLightC", {0, 0, 0});
  ASSERT_TRUE(mech);
  auto* blade = mech->GetComponentInChildren<game::SpikesRotateOnAttack>();
  ASSERT_TRUE(blade);
  // A blade wired to another soldier, or to none, would not turn when this mech attacks, so the
  // reference is compared with the component on the mech's own root.
  EXPECT_EQ(blade->_character.Get(), mech->GetComponent<SoldierCore>());
  ASSERT_TRUE(blade->_audioSource);
  EXPECT_EQ(&blade->_audioSource->gameObject(), &blade->gameObject());
}

TEST_F(SoldierBehavioursTest, TurntableStillRestoresTheStartAngles) {
  auto* go = w().CreateObject("Weapon");
  go->transform().SetLocalEulerAngles({0, 45, 0});
  auto* t = go->AddComponent<game::WeaponContainerUI>();
  Frames(1);
  t->StartActionRotate();
  // The first turn is applied inside the call itself: 45 + 10 = 55 before any frame has run. The
  // next 60 frames add 30 degrees.
  EXPECT_NEAR(go->transform().localEulerAngles().y, 55.f, 1e-3f);
  Frames(60);
  EXPECT_NEAR(go->transform().localEulerAngles().y, 85.f, 0.1f);
  // Tilts a second axis as well, so the test can tell a full return to the start angles from one
  // that only turns y back.
  go->transform().Rotate(Vector3(30, 0, 0));
  t->StartActionStill();
  Frames(10);
  EXPECT_NEAR(go->transform().localEulerAngles().y, 45.f, 1e-3f);
  EXPECT_NEAR(go->transform().localEulerAngles().x, 0.f, 1e-3f);
}

// ---- Cover points ---------------------------------------------------------------------------

class CoverTest : public SoldierBehavioursTest {
 protected:
  // Places the points by world x, not relative to the cover, and keeps them in the order given.
  // The cover is not in GameModel::covers yet; its delayed set-up puts it there.
  game::CrouchCover* Cover(float x, std::initializer_list<float> pointXs, bool assign = true) {
    auto* go = w().CreateObject("Cover");
    go->transform().SetPosition({x, 0, 0});
    auto* c = go->AddComponent<game::CrouchCover>();
    c->_assignLRPointsAtStart = assign;
    for (float px : pointXs) {
      auto* p = w().CreateObject("Point", &go->transform());
      p->transform().SetPosition({px, 0, 0});
      c->CoverPointsToAssign.push_back(&p->transform());
    }
    return c;
  }
  // The reference is good for as long as the object lives.
  engine::Transform& Unit(float x) {
    auto* go = w().CreateObject("Unit");
    go->transform().SetPosition({x, 0, 0});
    return go->transform();
  }
};

TEST_F(CoverTest, SetUpSortsThePointsAndListsTheCoverAfterATenthOfASecond) {
  auto* c = Cover(10, {8, 10, 12});
  // Three frames are 0.05 s, and the six that follow make 0.15 s, so the set-up at a tenth of a
  // second falls between the two checks.
  Frames(3);
  EXPECT_TRUE(GameModel::covers.empty()) << "not before its set-up";
  EXPECT_FALSE(c->CoverPointsAvailable()) << "no flags yet: none";
  Frames(6);
  ASSERT_EQ(c->CoverPointsL.size(), 2u);
  ASSERT_EQ(c->CoverPointsR.size(), 1u);
  EXPECT_FLOAT_EQ(c->CoverPointsL[0]->position().x, 8);
  // A point level with the cover, here at 10, counts as left.
  EXPECT_FLOAT_EQ(c->CoverPointsL[1]->position().x, 10);
  EXPECT_FLOAT_EQ(c->CoverPointsR[0]->position().x, 12);
  ASSERT_EQ(GameModel::covers.size(), 1u);
  EXPECT_TRUE(GameModel::covers[0] == c);
  EXPECT_TRUE(c->CoverPointsAvailable());
}

// The cover search asks the unit grid; it must choose as the walk over the cover list does.
TEST_F(CoverTest, NearestCoverIsChosenAsTheWalkChoosesIt) {
  struct Case {
    const char* what;
    // The order matters: within 2 of the unit the earliest cover in the list wins, even over a
    // nearer one.
    std::vector<float> coverXs;
    float unitX;
    int current;   // index of the cover held before the search, -1 for none
    int expected;  // index chosen
  };
  const Case cases[] = {
      {"the nearest", {30, 12, 50}, 10, -1, 1},
      {"the earliest within 2, not the nearest", {11.5f, 10.5f, 40}, 10, -1, 0},
      {"the earliest of two equally near", {14, 6, 30}, 10, -1, 0},
      {"the one held, while within 2", {11.9f, 10.1f}, 10, 0, 0},
      {"the one held is left once out of reach", {13, 10.5f, 9}, 10, 0, 1},
      {"none within 2: the nearest", {20, 4, 17}, 10, -1, 1},
  };
  // With the unit at 10, covers at 11.5 and 10.5 are both within 2 and the first is taken, though
  // the second is nearer. A held cover at 13 is 3 away and is given up; of 10.5 and 9, both in
  // reach, the earlier one wins.
  for (const auto& k : cases) {
    GameModel::ResetBattleState();
    std::vector<game::CrouchCover*> covers;
    for (float x : k.coverXs) covers.push_back(Cover(x, {}));
    // Lets each cover finish its delayed set-up; until then it is not in the list and neither
    // search could find it.
    Frames(10);
    ASSERT_EQ(GameModel::covers.size(), k.coverXs.size()) << k.what;
    game::Character* byGrid = nullptr;
    game::Character* byWalk = nullptr;
    // Two searchers in the same place with the same held cover, so any difference in the answer
    // comes from the way of searching.
    for (game::Character** c : {&byGrid, &byWalk}) {
      engine::GameObject* go = w().CreateObject("Searcher");
      go->transform().SetPosition({k.unitX, 0, 0});
      // Must come before the Character is added, or the soldier would start up and might look for
      // cover by itself.
      go->SetActive(false);  // only its search is wanted
      *c = go->AddComponent<game::Character>();
      if (k.current >= 0) (*c)->_currentCrouchCover = covers[static_cast<size_t>(k.current)];
    }
    byGrid->FindNearestCover();
    byWalk->FindNearestCoverScan();
    EXPECT_TRUE(byGrid->_currentCrouchCover == covers[static_cast<size_t>(k.expected)]) << k.what;
    EXPECT_TRUE(byGrid->_currentCrouchCover == byWalk->_currentCrouchCover.Get()) << k.what;
    // Compared exactly, not within a tolerance: both ways have to arrive at the very same
    // distance.
    EXPECT_EQ(byGrid->currentCoverDistance, byWalk->currentCoverDistance) << k.what;
  }
}

TEST_F(CoverTest, APointComesFromTheReservedSideThenBesideTheCover) {
  struct Case {
    const char* what;
    float unitX;
    float pointX;  // the free point handed out
    bool leftTaken, rightTaken;
    float besideMin, besideMax;  // x of the next answer, all taken or not
  };
  const Case cases[] = {
      {"unit on the right: left points", 20, 8, true, false, 12, 13},
      {"unit on the left: right points", 0, 12, false, true, 7, 8},
  };
  for (const auto& k : cases) {
    GameModel::ResetBattleState();
    // Points 8 and 9 go to the left and 12 to the right. The unit is given a point on the far
    // side, so that the cover stands between it and whoever is over there.
    auto* c = Cover(10, {8, 9, 12});
    Frames(10);
    engine::Transform& unit = Unit(k.unitX);
    const Vector3 p = c->GetCoverPoint(unit, nullptr);
    EXPECT_FLOAT_EQ(p.x, k.pointX) << k.what;
    EXPECT_EQ(c->CoverPointsTakenL.back(), k.leftTaken) << k.what;
    EXPECT_EQ(c->CoverPointsTakenR.back(), k.rightTaken) << k.what;
    // One reservation on either side is enough for the cover to report that none are available,
    // even with the other side untouched.
    EXPECT_FALSE(c->CoverPointsAvailable()) << k.what;
    // Fixes the spot beside the cover. The second draw is b = 1, which gives z = 2 x 1 + 2 = 4; x
    // is only held to a band one unit wide.
    Script(ScriptedRandom().Real(0.5f).Real(1.f));
    const Vector3 beside = c->GetCoverPoint(unit, nullptr);
    EXPECT_GE(beside.x, k.besideMin) << k.what;
    EXPECT_LE(beside.x, k.besideMax) << k.what;
    EXPECT_FLOAT_EQ(beside.z, 4.f) << k.what << ": 2 x b + 2 beyond";
  }
}

TEST_F(CoverTest, ACoverWithAnEmptySideAnswersNoneAndStillGivesASpot) {
  auto* c = Cover(10, {8, 9});  // nothing on the right
  Frames(10);
  // Both sides need a free point for the cover to count as available, so two free points on the
  // left do not make up for an empty right.
  EXPECT_FALSE(c->CoverPointsAvailable());
  const Vector3 p = c->GetCoverPoint(Unit(20), nullptr);
  // No draws are scripted here, so only the band from 12 to 13 can be checked and not the exact
  // spot.
  EXPECT_GE(p.x, 12.f);
  EXPECT_LE(p.x, 13.f);
}

TEST_F(CoverTest, SoldiersRecordTheNearestCover) {
  // The farther cover is made first, so picking the first in the list would give the wrong one.
  Cover(30, {28, 32});
  auto* near = Cover(10, {8, 12});
  Frames(10);
  auto* go = w().CreateObject("Soldier");
  auto* s = go->AddComponent<Character>();
  // A disabled soldier makes no search of its own, so the result comes from the direct call below.
  s->SetEnabled(false);
  s->FindNearestCover();
  EXPECT_TRUE(s->_currentCrouchCover == near);
  EXPECT_FLOAT_EQ(s->currentCoverDistance, 10.f);
}

TEST_F(CoverTest, ShippedSceneryCoversSetUpBothSides) {
  for (const char* path : {"Scenery/Fence", "Scenery/RockLarge"}) {
    GameModel::ResetBattleState();
    GameObject* go = game::ResourceSpawner::Spawn(path, {10, 0, 0});
    ASSERT_TRUE(go) << path;
    // 0.17 s, enough to pass the covers' delayed set-up.
    Frames(10);
    ASSERT_EQ(GameModel::covers.size(), 1u) << path;
    const game::CrouchCover* c = GameModel::covers[0].Get();
    EXPECT_EQ(c->CoverPointsL.size(), 2u) << path;
    EXPECT_EQ(c->CoverPointsR.size(), 2u) << path;
    EXPECT_TRUE(c->CoverPointsAvailable()) << path;
    w().Destroy(go);
    Frames(1);
  }
}

// ---- Ragdoll --------------------------------------------------------------------------------

TEST_F(SoldierBehavioursTest, OnlyTheRagdollsControllerThrowsIt) {
  // Registers a template from JSON in the form that object descriptions use. A failed ASSERT
  // leaves only this lambda, not the test.
  auto add = [](const std::string& path, const std::string& json) {
    auto t = std::make_shared<engine::Template>();
    std::string error;
    ASSERT_TRUE(engine::ParseObjectDesc(engine::Json::parse(json), t->root, path, "", "", error)) << error;
    engine::Resources::Add<engine::Template>(path, t);
  };
  // A body without gravity or a controller: nothing in the template moves it, so any sideways
  // speed would have to come from the soldier's death.
  add("BehavioursTest/BareRagdoll", R"({"name": "Bare", "components": [
      {"type": "Rigidbody", "mass": 60, "useGravity": false}]})");
  struct Case {
    const char* what;
    const char* ragdoll;
    bool grenade;
    bool thrown;
  };
  const Case cases[] = {
      {"grenade, controller", "Soldiers/Ragdoll", true, true},
      {"rifle, controller", "Soldiers/Ragdoll", false, false},
      {"grenade, no controller", "BehavioursTest/BareRagdoll", true, false},
  };
  for (const auto& k : cases) {
    auto* s = w().CreateObject("Soldier")->AddComponent<Character>();
    s->SetEnabled(false);
    s->_useBlood = false;
    s->_ragdollTemplate = engine::AssetRef<engine::Template>(k.ragdoll);
    // Must be set before Death, which passes the cause of death on to the ragdoll it makes.
    s->_grenadeDeath = k.grenade;
    s->Death();
    Frames(2);
    auto bodies = w().FindObjectsOfType<engine::Rigidbody>();
    // The soldier itself has no body, so the only one in the world is the ragdoll's.
    ASSERT_EQ(bodies.size(), 1u) << k.what;
    const Vector3 v = bodies[0]->velocity();
    if (k.thrown) {
      EXPECT_GT(v.x, 1.f) << k.what << ": along the (1, 1, 1) diagonal";
      EXPECT_GT(v.z, 1.f) << k.what;
      EXPECT_GT(v.y, 0.5f) << k.what;
    } else {
      // Only sideways speed is checked, so a ragdoll that merely falls does not count as thrown.
      EXPECT_NEAR(v.x, 0.f, 1e-3f) << k.what;
      EXPECT_NEAR(v.z, 0.f, 1e-3f) << k.what;
    }
    // Otherwise the next case would find two bodies and fail its count.
    w().Destroy(&bodies[0]->gameObject());
    Frames(1);
  }
}

}  // namespace
