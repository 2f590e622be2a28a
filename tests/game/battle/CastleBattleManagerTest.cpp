// The castle battle manager: the mission text, the victory rules, the one outcome a battle (the
// castles falling first and last), the star and the scene after a victory, the gold income, what a
// battle starts from, the bars, and the first tutorial mission.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BattleTestTemplates.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/assets/Template.h"
#include "game/battle/Castle.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/campaign/CampaignData.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/PrivacyPolicy.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// The first tests call Manager's static rules with plain values and need no world. The
// CastleBattleTest fixture then registers small in-memory backgrounds and castles, and Start
// builds the named panels, bars and texts before it adds the manager, which looks them up by name.
// A test sets GameModel first, calls Start, then writes castle lives or Manager::enemiesKilled
// straight into the running battle and moves time on with Frames or RunFor. GameModel, Manager and
// Time hold static state, so tests set what they depend on and the destructors put the time scale
// back. The last fixture registers nothing of its own and loads the campaign's records, templates
// and scene.
TEST(CastleBattleMission, TextByGoal) {
  struct Case {
    bool destroy;
    int kills, seconds;
    const char* text;
  } cases[] = {
      {true, 5, 30, "Destroy castle of the opponent"},
      {false, 5, 30, "- Kill 5 enemies. \n- Battle at least 30 seconds."},
      {false, 10, 0, "Kill 10 enemies."},
      {false, -1, 60, "Battle at least 60 seconds."},
      {false, 0, 0, "No mission"},
  };
  // The expected text doubles as the failure message, so a failing row names itself. The rows show
  // that the destroy goal hides the other two, and that a kill goal of 0 or -1 counts as no goal:
  // -1 kills with 60 seconds gives the time text alone.
  for (const auto& c : cases) EXPECT_EQ(Manager::MissionText(c.destroy, c.kills, c.seconds), c.text) << c.text;
}

TEST(CastleBattleMission, VictoryRulesInOrder) {
  struct Case {
    bool destroy;
    int K, T;
    // What is left of the enemy castles' lives, added up. The rows with 100 stand for a battle
    // where the castles play no part in the result.
    float enemyStrength;
    int kills;
    float seconds;
    bool won;
  } cases[] = {
      {false, 10, 0, 100, 9, 500, false},   // kills alone: one short
      {false, 10, 0, 100, 11, 1, true},     // two deaths in one frame pass the goal
      {false, 0, 60, 100, 0, 60, false},    // time: strictly more than T
      {false, 0, 60, 100, 0, 60.02f, true},
      {false, 5, 30, 100, 5, 20, false},    // both goals: kills in time are not enough
      {false, 5, 30, 100, 4, 31, false},
      {false, 5, 30, 100, 5, 30.02f, true},
      {true, 0, 0, 0, 0, 0, true},          // the enemy castles are down
      {true, 0, 0, 0.5f, 0, 999, false},    // destroy only: a standing castle is no victory
      {true, 3, 0, 100, 3, 1, true},        // the other goals still apply with castles standing
      {false, 0, 0, 0, 99, 999, false},     // no goal: only a castle's own fall wins
  };
  // A goal of 0 is switched off, and with both K and T set both must hold: for 5 kills and 30
  // seconds, 5 kills at 20 s and 4 kills at 31 s both fail, while 5 kills at 30.02 s win. The
  // message leaves out the strength, so the two destroy-only rows are told apart by S, 0 against
  // 999.
  for (const auto& c : cases)
    EXPECT_EQ(Manager::MissionMet(c.destroy, c.K, c.T, c.enemyStrength, c.kills, c.seconds), c.won)
        << c.destroy << " K=" << c.K << " T=" << c.T << " k=" << c.kills << " S=" << c.seconds;
}

TEST(CastleBattleMission, SceneAfterVictory) {
  // The outro needs a first argument of at least 5 together with a second of 3. One of them short,
  // as in 4 and 3 or 5 and 2, leads back to the map.
  EXPECT_STREQ(Manager::SceneAfterVictory(5, 3), "Outro0");
  EXPECT_STREQ(Manager::SceneAfterVictory(6, 3), "Outro0");
  EXPECT_STREQ(Manager::SceneAfterVictory(4, 3), "Map");
  EXPECT_STREQ(Manager::SceneAfterVictory(5, 2), "Map");
}

struct CastleBattleTest : testing_support::GameTest {
  CastleBattleTest() {
    auto analytics = std::make_unique<DesktopAnalytics>();
    // The raw pointer is taken before the move, since Services owns the object afterwards. It
    // stays usable until Services::Reset in the destructor.
    sent = analytics.get();
    Services::SetAnalytics(std::move(analytics));
    Prefs::SetInt(PrivacyPolicy::AgreedStartPolicyKey, 1);  // the player has given consent
    AnalyticsLog::Init();
    // Empty scenes under the names a victory can lead to, so a test can watch the scene change
    // without loading real scene content.
    for (const char* scene : {"Map", "Outro0"}) Resources::Add<engine::Scene>(scene, std::make_shared<engine::Scene>());
    // `location` asks for background 1. The entries with index 0 are there so that a battle on
    // another record, such as the manager's default one, finds its pieces too.
    battle_test::AddTemplate("Backgrounds/Background1", R"({"name": "Field"})");
    battle_test::AddTemplate("Backgrounds/Background0", R"({"name": "Field"})");
    // The enemy side has two castles on purpose: strength is their sum, 300 + 100 = 400, and a
    // battle with the destroy goal is won when both are down.
    for (const char* path : {"EnemyCastles/EnemyCastle1", "EnemyCastles/EnemyCastle0"})
      battle_test::AddTemplate(path, R"({"name": "EnemyCastle", "children": [
          {"name": "Keep", "tag": "Enemy Castle", "components": [{"type": "Castle", "lives": 300}]},
          {"name": "Castle gate", "tag": "Enemy Castle", "components": [{"type": "Castle", "lives": 100}]}]})");
    battle_test::AddTemplate("PlayerCastles/PlayerCastle0", R"({"name": "PlayerCastle", "children": [
        {"name": "Keep", "tag": "Player Castle", "components": [{"type": "Castle", "lives": 500}]}]})");
    // The values the tests read back are the key 0_1, which ends up in the "Completed 0_1" event,
    // the background index 1, which is logged, and the starting gold of 200.
    location = std::make_shared<LocationInfo>("0_1", 1, 0, 1, 1, "The Ukhousian Dynasty must fall", 3, 200, false);
  }
  ~CastleBattleTest() override {
    // The time scale is static and a surrender sets it to 0. Left like that, the clock would stand
    // still in the next test.
    Time::SetTimeScale(1);
    Services::Reset();
    // Drops the scenes and templates added above, including the castle template that one test
    // replaces, so they can't leak into tests that load the real assets.
    Resources::ClearCache();
  }

  GameObject* Panel(const char* name, Transform* parent = nullptr) { return w().CreateObject(name, parent); }
  /// The scene's named pieces and the manager, started.
  Manager* Start(bool destroy, int kills, int seconds) {
    // The manager is handed no pointers to these objects, so the names must match exactly and the
    // objects must exist before it starts.
    GameObject* start = Panel("Start panel");
    // Full alpha is the starting point of the fade. With fadespeed 2 it takes 1 / 2 = 0.5 s to
    // reach zero.
    start->AddComponent<Image>()->color = Color{0, 0, 0, 1};
    Panel("Title", &start->transform());
    Panel("Game panel");
    Panel("Game over panel");
    Panel("Victory panel");
    GameObject* mission = Panel("Mission");
    missionText = Panel("Mission text", &mission->transform())->AddComponent<Text>();
    playerBar = Panel("Player castle strength bar")->AddComponent<Image>();
    enemyBar = Panel("Enemy castle strength bar")->AddComponent<Image>();
    playerText = Panel("Player castle strength text")->AddComponent<Text>();
    auto* m = w().CreateObject("CastleManager")->AddComponent<Manager>();
    // The goals are written after AddComponent and before the first step, so they are in place
    // when the manager starts and composes the mission text.
    m->destroyCastle = destroy;
    m->killEnemies = kills;
    m->timeSeconds = seconds;
    m->fadespeed = 2;
    // The manager starts in this step. GameModel::locationInfo, the selected location, the level
    // and a scripted random must therefore be set before Start is called.
    w().Step();
    return m;
  }
  // Both sides have a castle called Keep, so the tag is needed to pick the right one. The result
  // is null when none matches, and callers use it unchecked, so ask for a castle only while it
  // still stands.
  Castle* CastleOf(const char* tag, const char* name) {
    for (GameObject* o : w().FindGameObjectsWithTag(tag))
      if (o->name == name) return o->GetComponent<Castle>();
    return nullptr;
  }
  // False means either hidden or absent. A hidden parent also counts as hidden, which is how the
  // title under the start panel is judged.
  bool Showing(const char* name) {
    GameObject* o = w().Find(name);
    return o && o->activeInHierarchy();
  }
  const std::string& ActiveScene() { return w().Module<SceneManager>().activeScene(); }
  // Looks for the exact event name among everything sent since the fixture was built.
  bool Sent(const std::string& name) const {
    for (const auto& e : sent->sent())
      if (e == name) return true;
    return false;
  }
  // Replaces the world's random source and hands back the scripted one for chaining draws. The
  // world owns it, and it has to be installed before Start because the first draw is made there.
  ScriptedRandom& Script() {
    auto s = std::make_unique<ScriptedRandom>();
    ScriptedRandom* raw = s.get();
    w().SetRandom(std::move(s));
    return *raw;
  }

  std::shared_ptr<LocationInfo> location;
  DesktopAnalytics* sent = nullptr;
  Text* missionText = nullptr;
  Text* playerText = nullptr;
  Image* playerBar = nullptr;
  Image* enemyBar = nullptr;
};

TEST_F(CastleBattleTest, StartBuildsTheLocationAndStartsFromItsOwnRecord) {
  GameModel::locationInfo = location;
  Manager::enemiesKilled = 17;  // from an earlier battle
  Manager::gameOver = Manager::victory = true;
  // Another leftover value. The start must replace it with the record's 200 rather than add to it,
  // which would give 205.
  GameModel::gold = 5;
  Start(false, 10, 0);
  EXPECT_TRUE(log.Contains("GameModel.LocationInfo.BackgroundIndex = 1"));
  EXPECT_NE(w().Find("EnemyCastle"), nullptr);
  EXPECT_NE(w().Find("PlayerCastle"), nullptr);
  EXPECT_EQ(Manager::enemiesKilled, 0);
  EXPECT_EQ(GameModel::gold, 200);
  EXPECT_FALSE(Manager::gameOver);
  EXPECT_FALSE(Manager::victory);
  EXPECT_EQ(missionText->text, "Kill 10 enemies.");
  // The mission panel is already hidden after the first step even though its text has been filled
  // in.
  EXPECT_FALSE(Showing("Mission"));
  EXPECT_FALSE(Showing("Title"));  // the start panel's children go at once, the panel fades
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(Manager::StartMenu.Get(), w().Find("Start panel"));
  // The fade: alpha 1 at 2 a second is gone after half a second, and the game panel shows.
  w().RunFor(0.6f);
  EXPECT_FALSE(Showing("Start panel"));
  EXPECT_TRUE(Showing("Game panel"));
}

TEST_F(CastleBattleTest, EnemyCastlesFallFirstThenThePlayersVictoryStands) {
  GameModel::locationInfo = location;
  // Level 0 with location 1 stays clear of the first tutorial mission, level 0 with location 0,
  // where the game panel is kept hidden.
  GameModel::selectedLocationIndex = 1;
  GameModel::SetLevel(0);
  Manager* m = Start(true, 0, 0);
  EXPECT_FLOAT_EQ(m->enemyStrength(), 400);
  // One castle ends at exactly 0 and the other below it, so both ways of running out of lives
  // count as fallen.
  CastleOf("Enemy Castle", "Keep")->lives = 0;
  CastleOf("Enemy Castle", "Castle gate")->lives = -5;
  Frames(3);
  EXPECT_TRUE(Manager::victory);
  // The player's castle falls after the victory is set. The outcome is already decided, so neither
  // the flag nor the game over panel may follow.
  CastleOf("Player Castle", "Keep")->lives = 0;
  Frames(3);
  EXPECT_FALSE(Manager::gameOver);
  EXPECT_FALSE(Showing("Game over panel"));
  // The victory panel comes after a delay that has passed within these 1.5 s. The change to the
  // map needs a further wait, covered by the 4.1 s below.
  w().RunFor(1.5f);
  EXPECT_TRUE(Showing("Victory panel"));
  EXPECT_FALSE(Showing("Game panel"));
  EXPECT_TRUE(location->IsCompleted());
  EXPECT_TRUE(Sent("Completed 0_1"));
  w().RunFor(4.1f);
  EXPECT_EQ(ActiveScene(), "Map");
}

TEST_F(CastleBattleTest, PlayerCastleFallsFirstThenNoVictoryRuleApplies) {
  GameModel::locationInfo = location;
  // Both the destroy goal and a one-kill goal are set, so the three kills now and the fallen enemy
  // castles later would each bring a victory if the loss did not settle the battle.
  Start(true, 1, 0);
  // In one frame the player's castle falls and the kill goal is met: the loss comes first.
  CastleOf("Player Castle", "Keep")->lives = 0;
  Manager::enemiesKilled = 3;
  Frames(2);
  EXPECT_TRUE(Manager::gameOver);
  EXPECT_FALSE(Manager::victory);
  // Later the enemy's keep falls too.
  CastleOf("Enemy Castle", "Keep")->lives = 0;
  CastleOf("Enemy Castle", "Castle gate")->lives = 0;
  Frames(3);
  EXPECT_FALSE(Manager::victory);
  EXPECT_TRUE(Showing("Game over panel"));
  EXPECT_FALSE(Showing("Victory panel"));
  // The return to the map runs by itself about three seconds after the loss, and leaves the
  // location without its star and its event.
  w().RunFor(3.1f);
  EXPECT_EQ(ActiveScene(), "Map");
  EXPECT_FALSE(location->IsCompleted());
  EXPECT_FALSE(Sent("Completed 0_1"));
}

TEST_F(CastleBattleTest, SurrenderHoldsTheReturnUntilTimeRuns) {
  GameModel::locationInfo = location;
  Manager* m = Start(false, 5, 0);
  m->surrender();
  Frames(2);
  EXPECT_TRUE(Showing("Game over panel"));
  EXPECT_EQ(Time::timeScale(), 0);
  // The return to the map is timed in scaled time, which stands at 0 after a surrender. Frames
  // alone don't bring it closer, so the 3.1 s count only after the scale is back at 1.
  Frames(400);
  EXPECT_EQ(ActiveScene(), "");
  Time::SetTimeScale(1);
  w().RunFor(3.1f);
  EXPECT_EQ(ActiveScene(), "Map");
}

TEST_F(CastleBattleTest, WithoutALocationTheDefaultRecordPlaysAndEarnsNoStar) {
  // No location is set here, so the manager puts its own default record into GameModel, and the
  // gold becomes that record's 600.
  Manager* m = Start(false, 2, 0);
  ASSERT_EQ(GameModel::locationInfo, Manager::DefaultLocation());
  EXPECT_EQ(GameModel::gold, 600);
  Manager::enemiesKilled = 2;
  w().RunFor(2);
  EXPECT_TRUE(Manager::victory);
  EXPECT_TRUE(Showing("Victory panel"));
  EXPECT_FALSE(Manager::DefaultLocation()->IsCompleted());
  // Completion is stored under the record's key followed by COMPLETE. The default record must
  // leave no such entry, or a real location with the same key would appear won.
  EXPECT_FALSE(Prefs::HasKey("0_1COMPLETE"));
  EXPECT_FALSE(Sent("Completed 0_1"));
  // Nearly the whole 2 s are counted although the kill goal was met at their beginning, so the
  // battle clock runs on after a victory.
  EXPECT_GT(m->battleSeconds(), 1.9f);
}

TEST_F(CastleBattleTest, GoldComesFirstAfterThirtySecondsThenEveryFiveToTenSeconds) {
  GameModel::locationInfo = location;
  // The rosters' draw at start, then income 7 after 30 s, the next gap 5 s; income 9, the next
  // gap 10 s; income 5. The ends of both ranges (5..9 gold, 5..10 s) are drawn as the first and
  // last place of the range asked for.
  Script().Real(0).Int(7).Real(0).Real(1).Real(1).Real(0).Int(8);
  // With no goal set the battle can't be won by time or kills, so it lasts through the 45 s that
  // this test plays.
  Start(false, 0, 0);
  const int start = GameModel::gold;
  // The checks sit 0.1 s on either side of each payment: nothing at 29.9 s, +7 at 30.1 s, still +7
  // at 34.9 s, then 7 + 9 = 16 at 35.1 s and 16 + 5 = 21 at 45.1 s.
  w().RunFor(29.9f);
  EXPECT_EQ(GameModel::gold, start);
  w().RunFor(0.2f);
  EXPECT_EQ(GameModel::gold, start + 7);
  w().RunFor(4.8f);
  EXPECT_EQ(GameModel::gold, start + 7);
  w().RunFor(0.2f);
  EXPECT_EQ(GameModel::gold, start + 16);
  w().RunFor(10);
  EXPECT_EQ(GameModel::gold, start + 21);
}

TEST_F(CastleBattleTest, StrengthTextsAndBars) {
  GameModel::locationInfo = location;
  Start(false, 0, 0);
  // The text shows whole numbers, so 0.4 lives read as "0", but the loss is judged on the real
  // value and the castle still stands.
  CastleOf("Player Castle", "Keep")->lives = 0.4f;
  CastleOf("Enemy Castle", "Keep")->lives = 100;
  Frames(1);
  EXPECT_EQ(playerText->text, "0");
  EXPECT_FALSE(Manager::gameOver);
  // The enemy keep drops from 300 to 100 and the gate keeps its 100, so the bar shows 200 of the
  // starting 400.
  EXPECT_NEAR(enemyBar->fillAmount(), 0.5f, 1e-6);
  EXPECT_NEAR(playerBar->fillAmount(), 0.4f / 500, 1e-6);
}

TEST_F(CastleBattleTest, ASideWithoutCastlesShowsAnEmptyBar) {
  // Replaces the enemy castle that `location` uses with an object that has no Castle at all. The
  // starting strength is then 0, and the bar must show 0 rather than the result of dividing by it.
  battle_test::AddTemplate("EnemyCastles/EnemyCastle1", R"({"name": "NoCastle"})");
  GameModel::locationInfo = location;
  Start(true, 0, 0);
  EXPECT_EQ(enemyBar->fillAmount(), 0);
  EXPECT_TRUE(Manager::victory);  // no enemy castle with the destroy goal wins at once
}

TEST_F(CastleBattleTest, FirstTutorialMissionKeepsTheGamePanelAndStoresTheTutorial) {
  GameModel::locationInfo = location;
  // Location 0 on level 0 is what makes this the first tutorial mission. After 1 s the start panel
  // has faded, yet the game panel stays hidden, unlike in the other battles.
  GameModel::selectedLocationIndex = 0;
  GameModel::SetLevel(0);
  Start(false, 1, 0);
  w().RunFor(1);
  EXPECT_FALSE(Showing("Start panel"));
  EXPECT_FALSE(Showing("Game panel"));
  Manager::enemiesKilled = 1;
  // The single kill meets the goal, and winning this mission is what marks the tutorial as
  // finished.
  Frames(2);
  EXPECT_TRUE(GameModel::IsTutorialFinished());
}

}  // namespace

namespace {

// Registers no templates or scenes, so whatever these tests load comes from the game's own data.
struct CastleBattleAssetsTest : testing_support::GameTest {
  ~CastleBattleAssetsTest() override {
    Time::SetTimeScale(1);
  }
};

TEST_F(CastleBattleAssetsTest, EveryLocationsBackgroundAndCastlesLoadWithCastlesOfTheirSide) {
  CampaignData::Init();
  for (int zone = 0; zone < 4; ++zone)
    for (int l = 0; l < CampaignData::GetLocationsCount(zone); ++l) {
      const auto record = CampaignData::GetLocation(zone, l);
      // Each record names three templates by prefix and index. The null tag marks the background,
      // which is only checked for loading.
      const std::pair<std::string, const char*> pieces[] = {
          {Manager::kBackgroundPrefix + std::to_string(record->BackgroundIndex()), nullptr},
          {Manager::kEnemyCastlePrefix + std::to_string(record->EnemyCastleIndex()), "Enemy Castle"},
          {Manager::kPlayerCastlePrefix + std::to_string(record->PlayerCastleIndex()), "Player Castle"}};
      for (const auto& [path, tag] : pieces) {
        std::string error;
        auto t = Resources::TryLoad<Template>(path, error);
        // Stops the test on a failed load, since the template is dereferenced below. The message
        // names the location whose record points at the bad piece.
        ASSERT_TRUE(t) << record->key << ": " << error;
        if (!tag) continue;
        GameObject* o = Instantiate(*t, Vector3(0), math::Identity());
        auto castles = o->GetComponentsInChildren<Castle>();
        // Without this check a template that has lost its castles would pass, because the loop
        // below would have nothing to test.
        EXPECT_FALSE(castles.empty()) << path;
        for (Castle* c : castles) EXPECT_TRUE(c->CompareTag(tag) && c->lives > 0) << path << " " << c->name();
        w().Destroy(o);
      }
    }
}

TEST_F(CastleBattleAssetsTest, SceneOffersTheLocationsUnitsAndBuildsAtTheGate) {
  CampaignData::Init();
  GameModel::locationInfo = CampaignData::GetLocation(0, 0);  // two unit kinds, 500 gold
  ASSERT_TRUE(w().Module<SceneManager>().LoadNow(Manager::kSceneName));
  Frames(2);
  CharacterManager* army = CharacterManager::Instance.Get();
  ASSERT_NE(Manager::Instance.Get(), nullptr);
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(GameModel::gold, 500);
  // The location offers two unit kinds, so the buttons with index 0 and 1 are shown and the rest
  // are hidden.
  for (size_t i = 0; i < army->troops.size(); ++i)
    EXPECT_EQ(army->troops[i].button->gameObject().activeSelf(), i < 2) << "unit button " << i;
  // Searched by path from the HUD, because the mission panel above the text is hidden once the
  // battle has started.
  Transform* mission = w().Find("CastleHud")->transform().Find("Mission/Mission text");
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(mission->GetComponent<Text>()->text, "Kill 6 enemies.");
  army->selectUnit(1);
  // The price is taken when the unit is ordered, before it is built.
  EXPECT_EQ(GameModel::gold, 500 - army->troops[1].troopCosts);
  // The extra 0.1 s makes sure that the frame which finishes the build lies inside the run.
  w().RunFor(army->troops[1].buildTime + 0.1f);
  ASSERT_EQ(GameModel::deployedUnits.size(), 1u);
  const Vector3 at = GameModel::deployedUnits[0]->transform().position();
  EXPECT_NEAR(at.x, -46, 1e-3);
  EXPECT_NEAR(at.y, 3, 1e-3);
}

// The army finds its HUD pieces although the manager hides the game panel before the army starts:
// the gold warning stays hidden until a purchase fails, the selection button takes its tint.
TEST_F(CastleBattleAssetsTest, TheArmyReachesItsHudPiecesThroughTheHiddenGamePanel) {
  CampaignData::Init();
  GameModel::locationInfo = CampaignData::GetLocation(0, 0);
  ASSERT_TRUE(w().Module<SceneManager>().LoadNow(Manager::kSceneName));
  w().RunFor(2);  // past the start panel's fade: the game panel shows
  // Wherever the scene puts them under the HUD.
  std::function<GameObject*(Transform&, const std::string&)> under = [&](Transform& t, const std::string& name) {
    // Depth-first search through the whole subtree. The lambda is held in a std::function so that
    // it can call itself.
    for (Transform* child : t.children()) {
      if (child->gameObject().name == name) return &child->gameObject();
      if (GameObject* found = under(*child, name)) return found;
    }
    // The cast gives every return the same type. A bare nullptr would stop the compiler from
    // deducing the lambda's return type.
    return static_cast<GameObject*>(nullptr);
  };
  Transform& hud = w().Find("CastleHud")->transform();
  ASSERT_TRUE(w().Find("Game panel"));
  GameObject* warning = under(hud, "gold warning");
  GameObject* selection = under(hud, "Character selection button");
  ASSERT_TRUE(warning && selection);
  EXPECT_FALSE(warning->activeSelf());
  CharacterManager* army = CharacterManager::Instance.Get();
  // With no gold the purchase below must fail, and a failed purchase is what brings up the
  // warning.
  GameModel::gold = 0;
  army->selectUnit(1);
  EXPECT_TRUE(warning->activeSelf());
  army->selectCharacters();
  EXPECT_EQ(selection->GetComponent<Image>()->color, Color::Red());
  // The selection mode is static, so the second call switches it off again for the tests that
  // follow.
  army->selectCharacters();
}

}  // namespace
