// Castles: one collapse when lives run out, the wreck's turn, the explosion, the victory flag.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/battle/Castle.h"
#include "game/battle/Manager.h"
#include "support/GameTest.h"
#include "BattleTestTemplates.h"

using namespace engine;
using namespace game;

namespace {

// Reads the castle after every update of the frame, before its destroy goes through.
struct LivesProbe : Component {
  Ref<Castle> castle;
  // Neither the -3 the test writes nor the 0 it expects, so a probe that never ran can't pass for
  // a correct reading.
  float seen = -100;
  void LateUpdate() override {
    // Once the castle is destroyed the reference gives null, and `seen` keeps the last value it
    // read.
    if (Castle* c = castle.Get()) seen = c->lives;
  }
};

struct CastleTest : testing_support::GameTest {
  CastleTest() {
    // The wreck has a roll of 20 degrees of its own, which shows that a collapse sets the rotation
    // instead of keeping the template's.
    battle_test::AddTemplate("CastleTest/Wreck", R"({"name": "Wreck", "rotation": [0, 0, 20]})");
  }

  Castle* MakeCastle(const std::string& name, const std::string& tag, Vector3 euler = {0, 0, 0}) {
    GameObject* o = w().CreateObject(name);
    o->tag = tag;
    // The wreck and explosion tests compare with this place: the wreck at (10, 0, 5), the
    // explosion at (10, 3, 5).
    o->transform().SetPosition({10, 0, 5});
    o->transform().SetEulerAngles(euler);
    auto* c = o->AddComponent<Castle>();
    c->fracture = AssetRef<Template>("CastleTest/Wreck");
    return c;
  }
  // Counts root objects only, so a wreck placed under another object would not be found.
  int Count(const std::string& name) {
    int n = 0;
    for (GameObject* r : w().roots()) n += r->name == name;
    return n;
  }
};

TEST_F(CastleTest, CollapsesOnceInTheFrameItsLivesRunOut) {
  Castle* c = MakeCastle("Castle 1", "Enemy Castle");
  // The reference turns false when the object is destroyed. The plain pointer `c` must not be used
  // after that.
  Ref<GameObject> castleObject = &c->gameObject();
  c->lives = 5;
  Frames(2);
  ASSERT_TRUE(castleObject);
  EXPECT_EQ(Count("Wreck"), 0);

  c->lives = -3;
  Frames(1);
  EXPECT_FALSE(castleObject) << "gone at the end of the frame it fell";
  EXPECT_EQ(Count("Wreck"), 1);
  EXPECT_EQ(Count("Explosion"), 1);
  Frames(3);
  EXPECT_EQ(Count("Wreck"), 1) << "no second collapse";
}

TEST_F(CastleTest, LivesReadZeroBeforeTheCastleIsDestroyed) {
  Castle* c = MakeCastle("Castle 1", "Player Castle");
  GameObject* watcher = w().CreateObject("Watcher");
  auto* probe = watcher->AddComponent<LivesProbe>();
  probe->castle = c;
  c->lives = -3;
  Frames(1);
  // The -3 has become 0 by the time LateUpdate runs, so other components never see negative lives
  // in the castle's last frame.
  EXPECT_EQ(probe->seen, 0.f);
}

TEST_F(CastleTest, WreckFollowsTheCastlesYawExceptForGates) {
  struct Case {
    const char* name;
    float expectedYaw;  // < 0: no rotation at all
  } cases[] = {{"Castle 3", 70}, {"Castle gate", -1}, {"1", -1}, {"10", 70}};
  for (const auto& k : cases) {
    // Of the castle's rotation (15, 70, 5) only the 70 degrees of yaw reach the wreck. "1" gets no
    // rotation, like the gate, while "10" does, so that name is compared whole and not by its
    // beginning.
    MakeCastle(k.name, "Enemy Castle", {15, 70, 5})->lives = 0;
    Frames(1);
    GameObject* wreck = w().Find("Wreck");
    ASSERT_NE(wreck, nullptr) << k.name;
    EXPECT_EQ(wreck->transform().position(), Vector3(10, 0, 5)) << k.name;
    const Quaternion expected = k.expectedYaw < 0 ? math::Identity() : math::Euler(0, k.expectedYaw, 0);
    EXPECT_LT(math::Angle(wreck->transform().rotation(), expected), 0.01f) << k.name;
    // Removed at once, or Find in the next row could return this wreck instead of the new one.
    w().DestroyImmediate(wreck);
  }
}

TEST_F(CastleTest, ExplosionRisesThreeAboveTheCastle) {
  MakeCastle("Castle 1", "Enemy Castle")->lives = 0;
  Frames(1);
  GameObject* boom = w().Find("Explosion");
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->transform().position(), Vector3(10, 3, 5));
}

TEST_F(CastleTest, OnlyAFallenEnemyCastleWithTheFlagWins) {
  struct Case {
    const char* tag;
    bool victoryOnDestroy;
    bool victory;
  } cases[] = {{"Enemy Castle", true, true}, {"Player Castle", true, false}, {"Enemy Castle", false, false}};
  for (const auto& k : cases) {
    // The flag is static, and the first row sets it. Without the reset the later rows would read
    // true.
    Manager::victory = false;
    Castle* c = MakeCastle("Castle 2", k.tag);
    c->_victoryOnDestroy = k.victoryOnDestroy;
    c->lives = 0;
    Frames(1);
    EXPECT_EQ(Manager::victory, k.victory) << k.tag << " " << k.victoryOnDestroy;
  }
}

TEST_F(CastleTest, CastleWithoutFractureStillFalls) {
  Castle* c = MakeCastle("Castle 4", "Enemy Castle");
  // An empty reference means there is no wreck to create. The castle must still be destroyed and
  // the victory still counted.
  c->fracture = {};
  c->_victoryOnDestroy = true;
  Ref<GameObject> o = &c->gameObject();
  c->lives = -1;
  Frames(1);
  EXPECT_FALSE(o);
  EXPECT_TRUE(Manager::victory);
  EXPECT_EQ(Count("Wreck"), 0);
}

TEST_F(CastleTest, CastleTemplatesLoadAndStand) {
  // These paths are not registered by the fixture, so the real templates are loaded.
  for (const char* path : {"PlayerCastles/PlayerCastle0", "EnemyCastles/EnemyCastle0", "Castles/CastleFracture0"}) {
    std::string error;
    auto t = Resources::TryLoad<Template>(path, error);
    ASSERT_TRUE(t) << path << ": " << error;
  }
  GameObject* enemy = Instantiate(*Resources::Load<Template>("EnemyCastles/EnemyCastle0"), {0, 0, 0}, math::Identity());
  auto castles = enemy->GetComponentsInChildren<Castle>();
  ASSERT_FALSE(castles.empty());
  for (Castle* c : castles) {
    EXPECT_GT(c->lives, 0) << c->name();
    EXPECT_TRUE(c->CompareTag("Enemy Castle")) << c->name();
    EXPECT_TRUE(c->fracture) << c->name();
  }
  // Gives the castles time to start and update. With lives above zero none of them may fall and
  // set the victory flag.
  Frames(2);
  EXPECT_FALSE(Manager::victory);
}

}  // namespace
