// The battle HUD: gold readout, start state by level, panel switching, cool-view requests, the gold
// field and the resource bucket; and the shipped HUD and player-army templates loaded and played.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/battle/GameUI.h"
#include "game/battle/GoldField.h"
#include "game/battle/Manager.h"
#include "game/battle/ResourceBucketVisuals.h"
#include "game/campaign/ButtonSelectCharacter.h"
#include "game/campaign/UnitsSelectUI.h"
#include "game/presentation/GameSounds.h"
#include "support/GameTest.h"

using namespace game;
using engine::GameObject;

namespace {

// Drives GameUI in two ways: on a HUD assembled by hand from bare objects, where texts, panels and
// timings can be checked exactly, and on the shipped templates, where the wiring itself is under
// test. Level and gold live in GameModel's static state, so tests that depend on the level set it
// before the HUD starts, then step frames and inspect the objects. Where random draws matter they
// come from scripted streams, which makes delays and scatter positions known in advance. The gold
// field and the bucket are tested alone, without a HUD.
struct BattleHudTest : testing_support::GameTest {
  struct Hud {
    GameUI* ui = nullptr;
    std::vector<GameObject*> panels;  // game, battle, pause, victory, lost
    GameObject* coolView = nullptr;
    GameObject* zoom = nullptr;
    GameObject* black = nullptr;
    GameObject* blackTemp = nullptr;
    GameObject* white = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* level = nullptr;
  };

  // Builds the HUD, starts it and returns it with one frame already run, so callers see the state
  // after start. Level must be set before the call.
  Hud MakeHud() {
    Hud h;
    GameObject* o = w().CreateObject("Hud");
    // Kept inactive while the fields are filled in, so GameUI does not start with half of its
    // references still null.
    o->SetActive(false);
    h.ui = o->AddComponent<GameUI>();
    // Children hang under the HUD object, so destroying that one object removes them all.
    auto child = [&](const char* name, bool active) {
      GameObject* c = w().CreateObject(name, &o->transform());
      c->SetActive(active);
      return c;
    };
    for (const char* n : {"Game", "Battle", "Pause", "Victory", "Lost"}) h.panels.push_back(child(n, true));
    // The overlays and the cool-view button begin in the opposite state to the one expected after
    // start (black and white off, temporary black and cool view on), so a start that did nothing
    // would be noticed.
    h.coolView = child("CoolView", true);
    h.zoom = child("Zoom", true);
    h.black = child("Black", false);
    h.blackTemp = child("BlackTemp", true);
    h.white = child("White", false);
    h.gold = child("Gold", true)->AddComponent<engine::Text>();
    h.level = child("Level", true)->AddComponent<engine::Text>();
    h.ui->_gameUI = h.panels[0];
    h.ui->_battleUI = h.panels[1];
    h.ui->_pauseUI = h.panels[2];
    h.ui->_victoryUI = h.panels[3];
    h.ui->_youLostUI = h.panels[4];
    h.ui->_buttonCoolView = h.coolView;
    h.ui->_zoomScrollBar = h.zoom;
    h.ui->_blackLoadingOverlay = h.black;
    h.ui->_blackLoadingTemp = h.blackTemp;
    h.ui->_whiteFadeIn = h.white;
    h.ui->_goldText = h.gold;
    h.ui->_levelText = h.level;
    o->SetActive(true);
    Frames(1);
    return h;
  }

  // Reads each panel's own flag, in the order game, battle, pause, victory, lost, which is the
  // order of the expected vectors below.
  static std::vector<bool> Shown(const Hud& h) {
    std::vector<bool> out;
    for (auto* p : h.panels) out.push_back(p->activeSelf());
    return out;
  }
};

TEST_F(BattleHudTest, GoldReadsThreePointSevenTimesTheGoldHeld) {
  Hud h = MakeHud();
  // The product is cut down, not rounded: 144 gold gives 532.8 and reads 532, and 968 gives 3581.6
  // and reads 3581.
  for (auto [gold, shown] : std::vector<std::pair<int, std::string>>{
           {100, "370"}, {1, "3"}, {144, "532"}, {0, "0"}, {968, "3581"}, {2, "7"}}) {
    GameModel::gold = gold;
    h.ui->UpdateGold();
    EXPECT_EQ(h.gold->text, shown) << gold << " gold";
  }
}

TEST_F(BattleHudTest, StartSetsOverlaysMissionAndZoomBarByLevel) {
  // 14 and 15 sit on either side of the level at which the zoom bar appears; 1 and 30 check that
  // it holds away from the edge.
  for (auto [level, zoomShown] : std::vector<std::pair<int, bool>>{{14, false}, {15, true}, {1, false}, {30, true}}) {
    SCOPED_TRACE("level " + std::to_string(level));
    GameModel::SetLevel(level);
    Hud h = MakeHud();
    EXPECT_EQ(GameUI::Instance.Get(), h.ui);
    EXPECT_EQ(h.zoom->activeSelf(), zoomShown);
    EXPECT_EQ(h.level->text, "Mission " + std::to_string(level));
    EXPECT_FALSE(h.coolView->activeSelf());
    EXPECT_TRUE(h.black->activeSelf());
    EXPECT_TRUE(h.white->activeSelf());
    EXPECT_FALSE(h.blackTemp->activeSelf());
    // Removes this pass's HUD with its children, so the next level starts with a single one.
    w().DestroyImmediate(&h.ui->gameObject());
  }
}

TEST_F(BattleHudTest, PanelsSwitchAndTheEndPanelsStay) {
  Hud h = MakeHud();
  // MakeHud leaves all five panels on. The end panels are switched off first, so that their later
  // appearance can only come from the calls under test.
  for (auto* p : {h.panels[3], h.panels[4]}) p->SetActive(false);
  h.ui->SetBattleUI();
  EXPECT_EQ(Shown(h), (std::vector<bool>{false, true, false, false, false}));
  h.ui->SetPausedUI();
  EXPECT_EQ(Shown(h), (std::vector<bool>{false, false, true, false, false}));
  h.ui->SetYouLostUI();
  EXPECT_EQ(Shown(h), (std::vector<bool>{false, false, false, false, true}));
  h.ui->SetVictoryUI();
  // Showing one end panel does not hide the other: the lost panel from the step before is still on
  // beside victory.
  EXPECT_EQ(Shown(h), (std::vector<bool>{false, false, false, true, true}));
  h.ui->SetBlackLoadingTemp();
  // Start has already turned this overlay on, so it is put out by hand; otherwise the check below
  // would pass without SetBlackOverlay doing anything.
  h.black->SetActive(false);
  h.ui->SetBlackOverlay();
  EXPECT_TRUE(h.blackTemp->activeSelf());
  EXPECT_TRUE(h.black->activeSelf());
}

// Each resume asks for the cool-view button again, after its own delay from the presentation
// stream (10 to 59 whole seconds: the first and last place of the range are drawn here); the game
// stream is never touched.
TEST_F(BattleHudTest, EveryResumeRequestsTheCoolViewButtonAgain) {
  Hud h = MakeHud();
  auto view = std::make_unique<engine::ScriptedRandom>();
  view->Real(0).Real(1);
  // Installed after the HUD has started, so the two scripted numbers are left for the two
  // SetBattleUI calls: 0 gives 10 s and 1 gives 59 s.
  w().SetPresentationRandom(std::move(view));
  auto game = std::make_unique<engine::ScriptedRandom>();
  // The world takes ownership of the stream, so a plain pointer is kept to ask it for its draw
  // count at the end.
  engine::ScriptedRandom* gameStream = game.get();
  w().SetRandom(std::move(game));

  h.ui->SetBattleUI();  // asks for 10 s
  w().RunFor(5.f);
  // Pausing at 5 s does not cancel the request already running; it still falls due at 10 s.
  h.ui->SetPausedUI();
  h.ui->SetBattleUI();  // asks for 59 s from here, at 64 s
  // The clock stands at 9.9 s after this and at 10.1 s after the next run, one on each side of the
  // first request.
  w().RunFor(4.9f);
  EXPECT_FALSE(h.coolView->activeSelf());
  w().RunFor(0.2f);
  EXPECT_TRUE(h.coolView->activeSelf());
  // The button is hidden again so that the second request has something visible to change.
  h.ui->DisableCoolViewButton();
  // 10.1 s plus 53.8 s is 63.9 s, just short of 5 + 59 = 64 s.
  w().RunFor(53.8f);
  EXPECT_FALSE(h.coolView->activeSelf()) << "the second request is not due before 64 s";
  w().RunFor(0.2f);
  EXPECT_TRUE(h.coolView->activeSelf()) << "the second request came too";
  EXPECT_EQ(gameStream->unscriptedDraws(), 0);
}

TEST_F(BattleHudTest, GoldFieldScattersEightPiecesWithinItsRadius) {
  auto script = std::make_unique<engine::ScriptedRandom>();
  // Per piece: dx, dz (reals in [0, 1] onto [-20, 20]), then whole degrees from 0 to 359.
  const float ends[] = {0.f, 1.f};
  const int degrees[] = {0, 359, 45, 90, 135, 180, 225, 270};
  // Bit 0 of the index picks the x end and bit 1 the z end, so the pieces visit all four corners
  // twice. Piece 3, for example, draws 1 and 1, then 90 degrees.
  for (int i = 0; i < 8; ++i) {
    script->Real(ends[i % 2]).Real(ends[(i / 2) % 2]);
    // The two ends of the turn's range as its first and last place, the rest as values.
    if (i < 2) script->Real(ends[i]);
    else script->Int(degrees[i]);
  }
  engine::ScriptedRandom* s = script.get();
  w().SetRandom(std::move(script));
  GameObject* field = w().CreateObject("GoldField");
  // Placed away from the origin before the component is added, so the scatter must be centred on
  // the field: x comes out at 80 or 120, z at -70 or -30.
  field->transform().SetPosition({100, 0, -50});
  field->AddComponent<GoldField>();
  Frames(1);
  // Together with the next check this fixes the count at three draws a piece, 24 in all, with none
  // left over and none beyond the script.
  EXPECT_EQ(s->remaining(), 0u);
  EXPECT_EQ(s->unscriptedDraws(), 0);
  std::vector<GameObject*> pieces;
  // The pieces are looked for among the world's root objects, not under the field. Their order
  // there must be the order of creation, because the loop below matches piece i to script entry i.
  for (GameObject* root : w().roots())
    if (root->name == "Gold0") pieces.push_back(root);
  ASSERT_EQ(pieces.size(), 8u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const engine::Vector3 p = pieces[i]->transform().position();
    EXPECT_NEAR(p.x, 100 + (i % 2 ? 20 : -20), 1e-3) << i;
    EXPECT_NEAR(p.z, -50 + ((i / 2) % 2 ? 20 : -20), 1e-3) << i;
    EXPECT_NEAR(p.y, 0, 1e-5);
    const float yaw = pieces[i]->transform().eulerAngles().y;
    // An Euler angle may come back negative, so it is brought into 0 to 360 before comparing: -90
    // becomes 270.
    EXPECT_NEAR(std::fmod(yaw + 360.f, 360.f), static_cast<float>(degrees[i]), 1e-2) << i;
  }
}

TEST_F(BattleHudTest, BucketFillIsPosedBetweenEmptyAndFullClamped) {
  GameObject* bucket = w().CreateObject("Bucket");
  bucket->SetActive(false);
  auto* visuals = bucket->AddComponent<ResourceBucketVisuals>();
  GameObject* fill = w().CreateObject("Fill", &bucket->transform());
  // A position outside the empty-to-full path, so the pose seen after the first frame must have
  // been set by the component.
  fill->transform().SetLocalPosition({9, 9, 9});
  visuals->_fill = &fill->transform();
  visuals->_posEmpty = {0, -1, 0};
  visuals->_posFull = {0, 1, 0};
  visuals->_scaleEmpty = {1, 0, 1};
  visuals->_scaleFull = {1, 2, 1};
  bucket->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(fill->transform().localPosition().y, -1.f) << "starts empty";
  // Each row is fill, height, vertical scale. A fill of 0.25 gives -1 + 0.25 x 2 = -0.5 and a
  // scale of 0.25 x 2 = 0.5, while 2 and -1 are held to the full and empty poses.
  for (auto [p, y, sy] : std::vector<std::tuple<float, float, float>>{
           {0.5f, 0.f, 1.f}, {1.f, 1.f, 2.f}, {2.f, 1.f, 2.f}, {-1.f, -1.f, 0.f}, {0.25f, -0.5f, 0.5f}}) {
    visuals->SetFillPercent(p);
    EXPECT_FLOAT_EQ(fill->transform().localPosition().y, y) << p;
    EXPECT_FLOAT_EQ(fill->transform().localScale().y, sy) << p;
  }
  visuals->_fill = nullptr;
  // There is no value to compare here; the test passes if the call returns without touching the
  // missing transform.
  visuals->SetFillPercent(0.5f);  // no fill object: nothing to pose
}

// The shipped HUD and army templates, loaded and played at the start levels.
struct ShippedHudTest : BattleHudTest {
  // Level and start gold come first because the templates read them as they start. A failed
  // assertion in here leaves only this function, not the test that called it.
  void Load(int level) {
    GameModel::SetLevel(level);
    GameModel::ComputeStartGold();
    for (const char* path : {"Battle/PlayerArmy", "UI/BattleHud"}) {
      std::string error;
      auto t = engine::Resources::TryLoad<engine::Template>(path, error);
      ASSERT_NE(t, nullptr) << path << ": " << error;
      engine::Instantiate(*t);
    }
    // Both templates are in the world before a frame runs, so the army and the HUD can find each
    // other as they start.
    Frames(12);
    army = CharacterManager::Instance.Get();
    ASSERT_NE(army, nullptr);
  }
  // Searches the panels under the selection list one by one, since a unit's button may sit in any
  // of them. Returns null when no panel has it.
  GameObject* Unit(int i) {
    auto* t = w().Find("BattleHud")->transform().Find("GameUI/UnitsSelect");
    for (auto* panel : t->children())
      if (auto* b = panel->Find("Unit" + std::to_string(i))) return &b->gameObject();
    return nullptr;
  }
  CharacterManager* army = nullptr;
};

TEST_F(ShippedHudTest, HudShowsGoldMissionAndPricedButtonsAtLevelOne) {
  Load(1);
  ASSERT_NE(GameUI::Instance.Get(), nullptr);
  GameUI::Instance->UpdateGold();
  // Of whole gold amounts only 144 reads as 532, so this also pins the start gold of level one.
  EXPECT_EQ(GameUI::Instance->_goldText->text, "532");
  EXPECT_EQ(GameUI::Instance->_levelText->text, "Mission 1");
  EXPECT_FALSE(GameUI::Instance->_zoomScrollBar->activeSelf());
  EXPECT_NE(w().Find("BattleHud")->transform().Find("BattleUI/UnitActions"), nullptr);
  engine::Transform* warning = w().Find("BattleHud")->transform().Find("gold warning");
  ASSERT_NE(warning, nullptr);
  EXPECT_FALSE(warning->gameObject().activeSelf()) << "the army found it and hid it";

  ASSERT_NE(Unit(0), nullptr);
  auto* price = Unit(0)->GetComponent<ButtonSelectCharacter>()->_priceText.Get();
  ASSERT_NE(price, nullptr);
  // Prices go through the same conversion as the gold readout, so the player compares like with
  // like.
  EXPECT_EQ(price->text, std::to_string(GameUI::DisplayedGold(army->GetUnitPrice(0))));
  EXPECT_TRUE(Unit(0)->GetComponent<engine::Button>()->IsInteractable());

  // Pressing the button through its wired click selects the troop.
  Unit(1)->GetComponent<engine::Button>()->OnPointerClick();
  EXPECT_EQ(army->SelectedUnit(), 1);
  EXPECT_TRUE(Unit(1)->transform().Find("SelectSquare")->gameObject().activeSelf());
}

// Every troop, from the level it opens at, can be bought several times from that level's start
// gold, and the first level offers at least two kinds.
TEST_F(ShippedHudTest, CataloguePricesAndUnlocksSuitTheStartGold) {
  Load(1);
  auto* panel = UnitsSelectUI::Instance.Get();
  ASSERT_NE(panel, nullptr);
  // The loop below uses one index for both lists, so their lengths must agree first.
  ASSERT_EQ(panel->_unitUnlockLevel.size(), army->troops.size());
  int openAtOne = 0;
  for (size_t i = 0; i < army->troops.size(); ++i) {
    const int unlock = panel->_unitUnlockLevel[i];
    openAtOne += unlock <= 1;
    // Only the static level and gold change here; the panel and army stay as loaded at level one,
    // and their tables are read from there.
    GameModel::SetLevel(unlock);
    GameModel::ComputeStartGold();
    // With 144 gold at level one, for instance, a troop that opens there may cost 36 at most.
    EXPECT_GE(GameModel::gold, 4 * army->troops[i].troopCosts) << "troop " << i;
    EXPECT_TRUE(army->troops[i].deployableTroops) << army->troops[i].deployableTroops.path();
    EXPECT_EQ(Unit(static_cast<int>(i))->GetComponent<ButtonSelectCharacter>()->_neededLevel, unlock);
  }
  EXPECT_GE(openAtOne, 2);
}

TEST_F(ShippedHudTest, LockedAndFarButtonsAtLevelOne) {
  Load(1);
  // Opens at 3: shown but locked; opens at 12: more than six levels away, hidden.
  EXPECT_TRUE(Unit(2)->activeSelf());
  // A locked unit has no Button component at all, rather than one that is merely not interactable.
  EXPECT_EQ(Unit(2)->GetComponent<engine::Button>(), nullptr);
  EXPECT_FALSE(Unit(6)->activeSelf());
}

}  // namespace
