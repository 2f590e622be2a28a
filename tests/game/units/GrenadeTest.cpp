// Charges: the fuse and its effects, the damage table with its balance and the soldier-rate rule,
// the range, groups of charges, and the walking bomb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/GameModel.h"
#include "game/battle/ResourceSpawner.h"
#include "game/units/BaseCharacter.h"
#include "game/units/Character.h"
#include "game/units/ExplodeNearEnemy.h"
#include "game/units/Grenade.h"
#include "game/units/GrenadeGroup.h"
#include "support/GameTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::BaseCharacter;
using game::GameModel;
using game::Grenade;

// Sets up charges and bare units by hand, enters the units in the battle lists that GameModel
// holds for the whole process, and checks what one burst takes from each entry. The tests show
// that a burst finds its victims through those lists, so a unit belongs to the side whose list it
// is put in. ExplodeL gives the order and the next frame carries it out, so lives are read only
// after Frames(1). The number of entries in PlayerTroops sets the balance factor, which is why
// most damage tests fill that list first.
class GrenadeTest : public testing_support::GameTest {
 protected:
  // The Ref reads as null once the charge is destroyed, which is how the tests see that it has
  // gone off.
  engine::Ref<Grenade> MakeGrenade(Vector3 p, bool enemy) {
    GameObject* go = w().CreateObject("Charge");
    go->transform().SetPosition(p);
    auto* g = go->AddComponent<Grenade>();
    g->IsEnemy = enemy;
    return g;
  }
  // The unit is not entered in any list; the caller does that. 1000 lives outlast the greatest
  // loss in the table, 126.6, so no unit dies.
  BaseCharacter* MakeUnit(Vector3 p, bool tank) {
    GameObject* go = w().CreateObject(tank ? "Tank" : "Soldier");
    go->transform().SetPosition(p);
    auto* u = go->AddComponent<BaseCharacter>();
    u->IsTank = tank;
    u->lives = 1000;
    return u;
  }
  // Appends bare objects that only raise the army count. Nothing is cleared, so a test that calls
  // this in a loop must reset GameModel before each call.
  void FillPlayerTroops(int n) {
    for (int i = 0; i < n; ++i) GameModel::PlayerTroops.emplace_back(&w().CreateObject("Troop")->transform());
  }
};

// For an enemy charge the first tank takes 21.1 times the balance, while a tank listed after
// soldiers takes a flat 126.6, which is 6 x 21.1, even against a tiny army. Soldiers take 6.6 from
// an enemy and 12.6 from a player at every army size tried. A large army gives 3 x 21.1 = 63.3.
TEST_F(GrenadeTest, DamageTableBySideKindBalanceAndListOrder) {
  struct Case {
    const char* name;
    bool enemy;
    int troops;                // thresholds: few 6, very few 3, many 7
    std::string order;         // t = tank, s = soldier, in list order
    std::vector<float> taken;  // lives lost, per entry
  };
  const Case cases[] = {
      {"enemy, even armies", true, 6, "tsst", {21.1f, 6.6f, 6.6f, 126.6f}},
      {"player, even armies", false, 6, "tss", {20.1f, 12.6f, 12.6f}},
      {"enemy, tiny army", true, 2, "tst", {21.1f * 0.0375f, 6.6f, 126.6f}},
      {"enemy, large army", true, 8, "ts", {63.3f, 6.6f}},
      {"player, tiny army", false, 2, "tt", {20.1f * 3.75f, 20.1f * 3.75f}},
  };
  for (const auto& c : cases) {
    // Without the reset the troop counts would add up: 6 and then 6 more make 12, which is past
    // the threshold of 7 and would bring in the large-army factor.
    GameModel::RestoreProcessStartState();
    FillPlayerTroops(c.troops);
    std::vector<BaseCharacter*> units;
    auto& list = c.enemy ? GameModel::deployedUnitTargets : GameModel::enemyTroopObjects;
    for (size_t i = 0; i < c.order.size(); ++i) {
      // The entries stand at x = 0, 1, 2 and 3, all well within the range of 12, so distance drops
      // none of them.
      units.push_back(MakeUnit({static_cast<float>(i), 3, 0}, c.order[i] == 't'));
      list.emplace_back(&units.back()->gameObject());
    }
    engine::Ref<Grenade> g = MakeGrenade({0, 3, 0}, c.enemy);
    g->ExplodeL();
    Frames(1);
    EXPECT_FALSE(g) << c.name << ": goes off in the first frame";
    // Floats just below 1000 lie about 0.00006 apart, so the subtraction cannot give the table's
    // figures exactly; hence the tolerance.
    for (size_t i = 0; i < units.size(); ++i)
      EXPECT_NEAR(1000 - units[i]->lives, c.taken[i], 1e-3f) << c.name << ", entry " << i;
  }
}

TEST_F(GrenadeTest, OnlyUnitsNearerThanTwelveAreHitAndGoneEntriesAreSkipped) {
  FillPlayerTroops(6);
  BaseCharacter* inside = MakeUnit({11.9f, 3, 0}, false);
  BaseCharacter* edge = MakeUnit({12, 3, 0}, false);
  GameObject* bare = w().CreateObject("Bare");
  // The null entry and the object without a unit come first, so a burst that stopped at either
  // would leave the inside soldier at 1000.
  GameModel::enemyTroopObjects = {nullptr, bare, &inside->gameObject(), &edge->gameObject()};
  MakeGrenade({0, 3, 0}, false)->ExplodeL();
  Frames(1);
  EXPECT_FLOAT_EQ(inside->lives, 1000 - 12.6f);
  EXPECT_FLOAT_EQ(edge->lives, 1000);
  EXPECT_TRUE(inside->_grenadeDeath == false);
  // The count covers units that lost lives, 1 here, and not the four entries of the list.
  EXPECT_TRUE(log.Contains("GRENADE BURST: Charge (player) hit 1"));
}

TEST_F(GrenadeTest, FuseGroundAndLargeOrAirEffect) {
  struct Case {
    const char* name;
    float height;
    bool large;
    float seconds;       // time run before the check
    bool gone;
    const char* effect;  // the effect object left, if gone
  };
  const Case cases[] = {
      {"fuse still burning", 3.5f, false, 1.25f, false, nullptr},
      {"fuse out", 3.5f, false, 1.4f, true, "Explosion2"},
      {"near the ground", 2.6f, false, 0.f, true, "Explosion2"},
      {"told to go off", 3.5f, true, 0.f, true, "Explosion3"},
      {"told to go off in the air", 5.f, true, 0.f, true, "Explosion2Air"},
  };
  for (const auto& c : cases) {
    engine::Ref<Grenade> g = MakeGrenade({0, c.height, 0}, true);
    if (c.large) g->ExplodeL();
    // One frame is enough for a charge near the ground or one told to go off. For the fuse cases
    // it adds 1/60 s to c.seconds, so the fuse ends between about 1.27 and 1.42 s.
    Frames(1);
    if (c.seconds > 0) w().RunFor(c.seconds);
    EXPECT_EQ(!g, c.gone) << c.name;
    if (c.effect) {
      GameObject* fx = w().Find(c.effect);
      ASSERT_NE(fx, nullptr) << c.name;
      EXPECT_NEAR(fx->transform().position().y, c.height, 1e-4f) << c.name;
      // Two cases in a row look for Explosion2; an effect left over from the first would satisfy
      // the second.
      w().DestroyImmediate(fx);
    }
    // A charge still burning would burst during the next case and leave an effect that the case
    // did not cause.
    if (g) w().DestroyImmediate(&g->gameObject());
  }
}

TEST_F(GrenadeTest, ShellTemplatesCarryChargesAndAStreakSetsAllSides) {
  for (const char* path : {"Game/GrenadeExplosive", "Game/GrenadeExplosive2", "Game/GrenadeExplosive2Electric"}) {
    std::string error;
    ASSERT_NE(engine::Resources::TryLoad<engine::Template>(path, error), nullptr) << path << ": " << error;
  }
  GameObject* streak = game::ResourceSpawner::Spawn("Game/ShootStreak", {0, 10, 0});
  ASSERT_NE(streak, nullptr);
  auto* group = streak->GetComponent<game::GrenadeGroup>();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->_grenades.size(), 3u);
  // The group passes the side on to its charges, so one call on the streak is enough.
  group->SetisEnemy(true);
  for (const auto& g : group->_grenades) {
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->IsEnemy);
  }
  GameObject* thrown = game::ResourceSpawner::Spawn("Game/GrenadeExplosive", {0, 10, 0});
  EXPECT_NE(thrown->GetComponent<engine::Rigidbody>(), nullptr) << "a thrown charge needs a body";
}

// ---- Walking bomb ---------------------------------------------------------------------------

TEST_F(GrenadeTest, AWalkingBombGoesOffOnceWhenItsTargetIsNearerThanSix) {
  GameModel::battleStarted = false;
  GameObject* bomber = w().CreateObject("Bomber");
  auto* carrier = bomber->AddComponent<game::Character>();
  carrier->lives = 50;
  engine::Ref<game::ExplodeNearEnemy> bomb = bomber->AddComponent<game::ExplodeNearEnemy>();
  bomb->_character = carrier;
  bomb->_explosion = engine::AssetRef<engine::Template>("Game/Explosion2");

  auto makeTroop = [&](float x) {
    GameObject* go = w().CreateObject("Troop");
    go->transform().SetPosition({x, 0, 0});
    auto* c = go->AddComponent<game::Character>();
    c->lives = 100;
    GameModel::PlayerTroops.emplace_back(&go->transform());
    return c;
  };
  // The pair brackets the blast's reach: 5.9 is hit and loses 25, exactly 6 is not.
  game::Character* near = makeTroop(5.9f);
  game::Character* away = makeTroop(6.f);
  GameObject* target = w().CreateObject("Target");
  target->transform().SetPosition({6, 0, 0});
  carrier->currentTarget = &target->transform();
  Frames(3);
  EXPECT_FALSE(bomb->exploded()) << "a target exactly 6 away is not near";

  target->transform().SetPosition({5.9f, 0, 0});
  Frames(1);
  // The bomb may already have been destroyed with its carrier in this frame, so its state is read
  // only while the Ref still holds.
  EXPECT_TRUE(!bomb || bomb->exploded());
  EXPECT_TRUE(!bomb || carrier->dead()) << "the carrier dies";
  EXPECT_FLOAT_EQ(near->lives, 75);
  EXPECT_FLOAT_EQ(away->lives, 100);
  EXPECT_NE(w().Find("Explosion2"), nullptr);
  Frames(2);
  EXPECT_FLOAT_EQ(near->lives, 75) << "a lingering body does not go off again";
}

}  // namespace
