// The player's army: placing on a slot with the 5-gold tolerance, the gold warning, gold income
// and button colours, the castle battle's build queue (order, timing, displays, progress), and
// the selection mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleTestTemplates.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterBuildSliderProgress.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/PlayerCastleVisuals.h"
#include "support/GameTest.h"

using namespace game;
using engine::GameObject;

namespace {

// Exercises the two ways CharacterManager turns gold into units: SpawnCharacter puts the picked
// troop on a slot at once, while selectUnit takes the price and adds the troop to a timed build
// queue. The fixture's constructor makes the templates and HUD objects, then Army sets the
// location, fills the component on an inactive object and activates it, so it starts with its
// troops in place. Gold, unit lists, the selection mode and the game over flag are static, so
// tests set them by hand and loops over rows reset them. This grey marks the button of a troop the
// player can't afford.
const engine::Color kGrey{0.7f, 0.7f, 0.7f, 1.f};

// The parts of one build button that the army draws on, kept so tests can read them back. The
// world owns the objects.
struct BuildButton {
  engine::Image* image = nullptr;
  GameObject* queueVisuals = nullptr;
  engine::Text* queueText = nullptr;
  engine::Slider* slider = nullptr;
  engine::Outline* outline = nullptr;
};

struct CharacterManagerTest : testing_support::GameTest {
  CharacterManagerTest() {
    battle_test::AddTemplate("ArmyTest/Soldier", R"({"name": "Soldier", "components": [{"type": "BaseCharacter"}]})");
    battle_test::AddTemplate("ArmyTest/Tank",
                             R"({"name": "Tank", "components": [{"type": "BaseCharacter", "IsTank": true}]})");
    // A prop has no BaseCharacter, so it can be bought but is not registered as a fighter. Its own
    // yaw of 45 degrees shows that placing a unit overrides the template's rotation.
    battle_test::AddTemplate("ArmyTest/Prop", R"({"name": "Prop", "rotation": [0, 45, 0]})");
    battle_test::AddTemplate("ArmyTest/Effect", R"({"name": "Arrival"})");
    // The army gets no pointers to these HUD objects and has to find them by name, so they are
    // made before any army starts.
    warning = w().CreateObject("gold warning");
    added = w().CreateObject("added gold text");
    addedText = added->AddComponent<engine::Text>();
    selectionButton = w().CreateObject("Character selection button")->AddComponent<engine::Image>();
  }

  // Builds the troop by position in the struct, so a change in the order of Troop's fields must be
  // followed here. The button is added separately by AddButton.
  Troop MakeTroop(const std::string& tmpl, int cost, float buildTime = 1.f) {
    return Troop{engine::AssetRef<engine::Template>("ArmyTest/" + tmpl), cost, "", {}, buildTime};
  }

  // Writes the button into the troop it is given, so it has to run before the troops are handed to
  // the army.
  BuildButton AddButton(Troop& troop, int i) {
    BuildButton b;
    GameObject* o = w().CreateObject("Build" + std::to_string(i));
    b.image = o->AddComponent<engine::Image>();
    troop.button = o->AddComponent<engine::Button>();
    b.outline = o->AddComponent<engine::Outline>();
    auto* stats = o->AddComponent<buttonStats>();
    b.queueVisuals = w().CreateObject("Queue", &o->transform());
    // Starts hidden, so a queue display that shows later was switched on by the army.
    b.queueVisuals->SetActive(false);
    b.queueText = w().CreateObject("Count", &b.queueVisuals->transform())->AddComponent<engine::Text>();
    stats->BuildQueueVisuals = b.queueVisuals;
    stats->BuildQueueText = b.queueText;
    b.slider = w().CreateObject("Slider", &o->transform())->AddComponent<engine::Slider>();
    // This component moves the slider as the build goes on. Without it the value would stay where
    // it was.
    auto* progress = b.slider->gameObject().AddComponent<CharacterBuildSliderProgress>();
    progress->_slider = b.slider;
    return b;
  }

  /// The army on "Manager", started. With `buttons`, each troop gets a build button.
  CharacterManager* Army(std::vector<Troop> troops, bool buttons = false, int offered = -1) {
    // The count of offered units defaults to the number of troops. A test can pass a larger one to
    // order units that the location offers but the army doesn't have.
    GameModel::locationInfo = std::make_shared<LocationInfo>(
        "0_1", 0, 0, 0, 0, "Default", offered < 0 ? static_cast<int>(troops.size()) : offered, 600, false);
    if (buttons)
      for (size_t i = 0; i < troops.size(); ++i) this->buttons.push_back(AddButton(troops[i], static_cast<int>(i)));
    GameObject* o = w().CreateObject("Manager");
    // The object stays inactive while the component is added and filled, so the army can't start
    // before its troops, effect and cursors are set.
    o->SetActive(false);
    // Away from the origin, so a unit that appears at the army's own place can be told from one
    // left at zero.
    o->transform().SetPosition({50, 0, 0});
    auto* army = o->AddComponent<CharacterManager>();
    army->troops = std::move(troops);
    army->newUnitEffect = engine::AssetRef<engine::Template>("ArmyTest/Effect");
    army->cursorTexture = "Cursor";
    army->cursorTexture1 = "CursorSelect";
    o->SetActive(true);
    // One frame lets the army start: it finds its HUD pieces, hides the warning and creates the
    // root for its units.
    Frames(1);
    return army;
  }

  engine::Transform* Slot(engine::Vector3 at = {3, 0, 4}) {
    GameObject* slot = w().CreateObject("Slot");
    slot->transform().SetPosition(at);
    return &slot->transform();
  }

  // Queues the values in the order they will be drawn. Call it after Army, so that draws made
  // while starting don't use them up.
  void ScriptGame(std::vector<float> values) {
    auto s = std::make_unique<engine::ScriptedRandom>();
    for (float v : values) s->Real(v);
    w().SetRandom(std::move(s));
  }

  // Lists the units under the army's root in child order, which is the order in which they were
  // built.
  std::vector<std::string> Produced(CharacterManager* army) const {
    std::vector<std::string> names;
    for (auto* child : army->unitsRoot()->transform().children()) names.push_back(child->gameObject().name);
    return names;
  }

  GameObject* warning = nullptr;
  GameObject* added = nullptr;
  engine::Text* addedText = nullptr;
  engine::Image* selectionButton = nullptr;
  std::vector<BuildButton> buttons;
};

TEST_F(CharacterManagerTest, StartDefendsHidesTheWarningAndSelectsNothing) {
  // Set to the opposite command first, so that Defend afterwards must come from the army's start.
  GameModel::playerCommand = ArmyCommand::Attack;
  int refreshes = 0;
  GameObject* o = w().CreateObject("Manager");
  o->SetActive(false);
  auto* army = o->AddComponent<CharacterManager>();
  // Added while the object is still inactive, so the refresh made during the start is counted as
  // well.
  army->UnitSelectAction.Add(&refreshes, [&] { ++refreshes; });
  o->SetActive(true);
  Frames(1);
  EXPECT_EQ(CharacterManager::Instance.Get(), army);
  EXPECT_EQ(GameModel::playerCommand, ArmyCommand::Defend);
  EXPECT_FALSE(warning->activeSelf());
  EXPECT_EQ(army->SelectedUnit(), CharacterManager::kNoSelection);
  EXPECT_EQ(refreshes, 1);
  ASSERT_NE(army->unitsRoot(), nullptr);
  EXPECT_EQ(army->unitsRoot()->name, "Characters");
}

TEST_F(CharacterManagerTest, PlacingAllowsUpToFiveGoldShort) {
  struct Row {
    int gold, cost;
    bool placed;
    int goldAfter;
  };
  // The rule is cost <= gold + 5, and the gold left never drops below zero: 100 gold buys for 105
  // and leaves 0, not -5, while 106 is refused and takes nothing.
  for (Row r : {Row{100, 105, true, 0}, Row{100, 106, false, 100}, Row{100, 100, true, 0}, Row{100, 40, true, 60},
                Row{0, 5, true, 0}, Row{0, 6, false, 0}}) {
    SCOPED_TRACE("gold " + std::to_string(r.gold) + " cost " + std::to_string(r.cost));
    // Selection and unit lists outlive the army of the previous row, so they are cleared before a
    // new one is made.
    CharacterManager::ResetStatics();
    GameModel::PlayerTroops.clear();
    warning->SetActive(true);  // as authored: the army finds it, then hides it
    CharacterManager* army = Army({MakeTroop("Soldier", r.cost)});
    army->OnSelectUnit(0);
    GameModel::gold = r.gold;
    engine::Transform* slot = Slot();
    log.Clear();
    army->SpawnCharacter(slot);
    EXPECT_EQ(GameModel::gold, r.goldAfter);
    EXPECT_EQ(GameModel::PlayerTroops.size(), r.placed ? 1u : 0u);
    EXPECT_EQ(GameModel::deployedUnits.size(), r.placed ? 1u : 0u);
    EXPECT_EQ(warning->activeSelf(), !r.placed);
    // A slot is used up by a successful placement and stays available after a refused one.
    EXPECT_EQ(slot->gameObject().activeSelf(), !r.placed);
    EXPECT_EQ(log.Contains("CharacterManager spawn unit 0"), r.placed);
    // Destroyed at once, so the next row's army is the only one in the world.
    w().DestroyImmediate(&army->gameObject());
    GameModel::deployedUnits.clear();
  }
}

TEST_F(CharacterManagerTest, PlacedUnitStandsOnTheSlotFacingNinetyWithItsScaleVaried) {
  struct Row {
    const char* tmpl;
    float r;
    float scale;
    bool registered;
  };
  // A soldier's scale runs from 0.9 to 1.1 with the draw r, that is 0.9 + 0.2 * r, so 0.5 gives
  // exactly 1. A tank and a prop keep scale 1 even for r = 0, where a soldier would shrink.
  for (Row row : {Row{"Soldier", 0.f, 0.9f, true}, Row{"Soldier", 1.f, 1.1f, true}, Row{"Soldier", 0.5f, 1.f, true},
                  Row{"Tank", 0.f, 1.f, true}, Row{"Prop", 0.f, 1.f, false}}) {
    SCOPED_TRACE(std::string(row.tmpl) + " r " + std::to_string(row.r));
    CharacterManager::ResetStatics();
    GameModel::PlayerTroops.clear();
    CharacterManager* army = Army({MakeTroop(row.tmpl, 10)});
    army->OnSelectUnit(0);
    GameModel::gold = 50;
    ScriptGame({row.r});
    army->SpawnCharacter(Slot({3, 0, 4}));
    GameObject* unit = w().Find(row.tmpl);
    ASSERT_NE(unit, nullptr);
    EXPECT_NEAR(unit->transform().localScale().x, row.scale, 1e-5);
    EXPECT_NEAR(unit->transform().localScale().z, row.scale, 1e-5);
    EXPECT_NEAR(unit->transform().position().x, 3, 1e-5);
    EXPECT_NEAR(unit->transform().position().z, 4, 1e-5);
    const engine::Vector3 e = unit->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.y, 90, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
    EXPECT_EQ(unit->layer, 2);
    // Only a unit with a BaseCharacter joins the player's troops. The prop is placed and paid for
    // but not listed.
    EXPECT_EQ(GameModel::PlayerTroops.size(), row.registered ? 1u : 0u);
    EXPECT_EQ(GameModel::gold, 40) << "gold is taken whether or not the unit is a fighter";
    GameObject* effect = w().Find("Arrival");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform().position().x, 3, 1e-5);
    // The unit and the effect are looked up by name, so both must be gone before the next row
    // creates its own.
    w().DestroyImmediate(unit);
    w().DestroyImmediate(effect);
    w().DestroyImmediate(&army->gameObject());
  }
}

TEST_F(CharacterManagerTest, PlacingDoesNothingBeforeAPickOrAfterALostCastleBattle) {
  CharacterManager* army = Army({MakeTroop("Soldier", 10)});
  GameModel::gold = 100;
  engine::Transform* slot = Slot();
  army->SpawnCharacter(slot);  // the start selection names no troop
  EXPECT_EQ(GameModel::gold, 100);
  EXPECT_TRUE(slot->gameObject().activeSelf());
  EXPECT_FALSE(warning->activeSelf());

  army->OnSelectUnit(0);
  Manager::gameOver = true;
  army->SpawnCharacter(slot);
  EXPECT_EQ(GameModel::gold, 100);
  EXPECT_TRUE(GameModel::PlayerTroops.empty());
  army->SpawnCharacter(nullptr);
  // The same pick and the same slot work as soon as the flag is cleared, so nothing but the lost
  // battle held the placement back.
  Manager::gameOver = false;
  army->SpawnCharacter(slot);
  EXPECT_EQ(GameModel::gold, 90);
}

TEST_F(CharacterManagerTest, GoldWarningShowsTwoSecondsAndIsNotRestarted) {
  CharacterManager* army = Army({MakeTroop("Soldier", 500)});
  army->OnSelectUnit(0);
  GameModel::gold = 10;
  army->SpawnCharacter(Slot());
  EXPECT_TRUE(warning->activeSelf());
  w().RunFor(1.5f);
  army->SpawnCharacter(Slot());
  // Now 1.5 + 0.55 = 2.05 s after the first press. A timer restarted by the second press would
  // keep the warning up until 3.5 s.
  w().RunFor(0.55f);
  EXPECT_FALSE(warning->activeSelf()) << "the second press did not restart the 2 s";
  // Long enough for a second timer to run out as well, in case one had been started.
  w().RunFor(2.f);
  EXPECT_FALSE(warning->activeSelf());
}

TEST_F(CharacterManagerTest, IncomeShowsItsTextBrieflyAndRecoloursTheButtons) {
  CharacterManager* army = Army({MakeTroop("Soldier", 10), MakeTroop("Soldier", 20), MakeTroop("Soldier", 30)}, true);
  GameModel::gold = 0;
  // An income of 20 pays for the troops costing 10 and 20, where an exact match is enough, and
  // leaves the one costing 30 grey.
  army->AddGold(20, true);
  EXPECT_EQ(GameModel::gold, 20);
  EXPECT_EQ(army->lastGoldIncome(), 20);
  EXPECT_TRUE(added->activeSelf());
  EXPECT_EQ(addedText->text, "+20");
  EXPECT_EQ(buttons[0].image->color, engine::Color::White());
  EXPECT_EQ(buttons[1].image->color, engine::Color::White());
  EXPECT_EQ(buttons[2].image->color, kGrey);
  // The income text hides itself again within three quarters of a second.
  w().RunFor(0.75f);
  EXPECT_FALSE(added->activeSelf());

  added->SetActive(false);
  // With false the gold is added without showing the text.
  army->AddGold(5, false);
  EXPECT_FALSE(added->activeSelf());
  // Colours are not redrawn each frame: a change of gold elsewhere shows at the next income.
  GameModel::gold = 0;
  Frames(2);
  EXPECT_EQ(buttons[0].image->color, engine::Color::White());
}

TEST_F(CharacterManagerTest, CastleBattleBuysOnlyWithTheFullPrice) {
  CharacterManager* army = Army({MakeTroop("Soldier", 50), MakeTroop("Soldier", 51)}, true);
  GameModel::gold = 50;
  // One gold short is refused here, although placing on a slot would allow it. The queue and the
  // gold stay untouched.
  army->selectUnit(1);
  EXPECT_TRUE(warning->activeSelf());
  EXPECT_TRUE(army->buildQueue.empty());
  EXPECT_EQ(GameModel::gold, 50);
  army->selectUnit(0);
  EXPECT_EQ(army->buildQueue, (std::vector<int>{0}));
  EXPECT_EQ(GameModel::gold, 0);
  EXPECT_EQ(army->SelectedUnit(), 0);
  EXPECT_EQ(buttons[0].image->color, engine::Color::White()) << "a queued troop stays white";
  EXPECT_EQ(buttons[1].image->color, kGrey);
}

TEST_F(CharacterManagerTest, QueueBuildsInOrderAtTheGateWithCountsAndProgress) {
  CharacterManager* army =
      Army({MakeTroop("Prop", 5, 0.5f), MakeTroop("Tank", 5, 0.5f), MakeTroop("Soldier", 10, 1.f)}, true);
  GameModel::gold = 100;
  EXPECT_FLOAT_EQ(army->CurrentBuildProgress(), 0.f);
  army->selectUnit(2);
  army->selectUnit(2);
  army->selectUnit(0);
  army->selectUnit(2);
  // Three soldiers at 10 and one prop at 5 are paid when ordered: 100 - 35 = 65.
  EXPECT_EQ(GameModel::gold, 65);
  EXPECT_EQ(army->troopInBuild(), 2);
  EXPECT_TRUE(buttons[2].queueVisuals->activeSelf());
  // The display counts every order of that troop still in the queue, the one being built included.
  EXPECT_EQ(buttons[2].queueText->text, "3");
  EXPECT_TRUE(buttons[0].queueVisuals->activeSelf());
  EXPECT_EQ(buttons[0].queueText->text, "1");
  EXPECT_FALSE(buttons[1].queueVisuals->activeSelf());
  // Only the troop being built shows its progress slider. The prop is waiting, so its slider stays
  // hidden.
  EXPECT_TRUE(buttons[2].slider->gameObject().activeSelf());
  EXPECT_FALSE(buttons[0].slider->gameObject().activeSelf());

  w().RunFor(0.5f);
  EXPECT_NEAR(army->CurrentBuildProgress(), 0.5f, 0.03f);
  EXPECT_NEAR(buttons[2].slider->value(), 0.5f, 0.03f);
  // That makes 1.02 s, just past the first soldier's build time of 1 s. The others follow one
  // after another: a soldier at 2 s, the prop at 2.5 s and the last soldier at 3.5 s.
  w().RunFor(0.52f);
  EXPECT_EQ(Produced(army), (std::vector<std::string>{"Soldier"}));
  EXPECT_EQ(buttons[2].queueText->text, "2");
  EXPECT_EQ(army->SelectedUnit(), 2);

  w().RunFor(1.f);  // the second soldier
  w().RunFor(0.5f);  // the prop bought third
  // The prop comes third although its build is shorter, because the queue follows the order of
  // purchase. Orders for the same troop are not grouped.
  EXPECT_EQ(Produced(army), (std::vector<std::string>{"Soldier", "Soldier", "Prop"}));
  EXPECT_FALSE(buttons[0].queueVisuals->activeSelf());
  EXPECT_EQ(buttons[2].queueText->text, "1");
  w().RunFor(1.05f);
  EXPECT_EQ(Produced(army), (std::vector<std::string>{"Soldier", "Soldier", "Prop", "Soldier"}));
  EXPECT_TRUE(army->buildQueue.empty());
  EXPECT_FALSE(army->building());
  EXPECT_FLOAT_EQ(army->CurrentBuildProgress(), 0.f);
  EXPECT_FALSE(buttons[2].queueVisuals->activeSelf());
  EXPECT_FALSE(buttons[2].slider->gameObject().activeSelf());
  // Every unit built is counted here, the prop included, although it is no fighter.
  EXPECT_EQ(GameModel::deployedUnits.size(), 4u);

  engine::Transform* soldier = army->unitsRoot()->transform().GetChild(0);
  // A built unit gets scale 2, unlike one placed on a slot, which stays near 1.
  EXPECT_NEAR(soldier->localScale().x, 2.f, 1e-5);
  EXPECT_NEAR(soldier->position().x, 50.f, 1e-4) << "no castle gate in this scene: the army's own place";
}

TEST_F(CharacterManagerTest, TenthTroopComesAtOnePointSevenAtTheGateAndGameOverStopsProduction) {
  GameObject* castle = w().CreateObject("PlayerCastle");
  // Kept inactive until the gate is assigned, so the visuals don't start without it.
  castle->SetActive(false);
  auto* visuals = castle->AddComponent<PlayerCastleVisuals>();
  GameObject* gate = w().CreateObject("Gate", &castle->transform());
  gate->transform().SetPosition({-30, 0, 5});
  visuals->GatePosPlayer = &gate->transform();
  castle->SetActive(true);
  std::vector<Troop> troops;
  for (int i = 0; i < 10; ++i) troops.push_back(MakeTroop("Prop", 1, 0.1f));
  CharacterManager* army = Army(troops, false, 10);
  GameModel::gold = 10;
  army->selectUnit(9);
  w().RunFor(0.2f);
  ASSERT_EQ(Produced(army).size(), 1u);
  // The unit at index 9 has its own scale of 1.7 instead of 2, and it appears at the gate's x of
  // -30 rather than at the army's 50.
  EXPECT_NEAR(army->unitsRoot()->transform().GetChild(0)->localScale().x, 1.7f, 1e-5);
  EXPECT_NEAR(army->unitsRoot()->transform().GetChild(0)->position().x, -30.f, 1e-4);
  EXPECT_NEAR(army->unitsRoot()->transform().GetChild(0)->position().z, 5.f, 1e-4);

  // Ordered while the battle still runs, then the game ends before its 0.1 s are over. The build
  // finishes without producing a unit.
  army->selectUnit(3);
  Manager::gameOver = true;
  w().RunFor(0.2f);
  EXPECT_EQ(Produced(army).size(), 1u);
  EXPECT_TRUE(army->buildQueue.empty()) << "the entry is used up all the same";
}

TEST_F(CharacterManagerTest, PurchasesOutsideTheCatalogueOrWithoutDisplaysAreSkipped) {
  // The location offers 8 units but the army has only 2, so index 7 passes the offer and still has
  // no troop behind it. Neither that nor -1 may cost gold.
  CharacterManager* army = Army({MakeTroop("Soldier", 5), MakeTroop("Soldier", 5)}, false, 8);
  GameModel::gold = 100;
  army->selectUnit(7);
  army->selectUnit(-1);
  EXPECT_TRUE(army->buildQueue.empty());
  EXPECT_EQ(GameModel::gold, 100);
  army->selectUnit(1);  // no buttons: nothing to colour or count, and nothing breaks
  EXPECT_EQ(army->buildQueue, (std::vector<int>{1}));
  w().RunFor(1.1f);
  EXPECT_EQ(Produced(army).size(), 1u);
  EXPECT_EQ(army->GetUnitPrice(1), 5);
  // An index outside the troops has price 0 instead of reading past the end.
  EXPECT_EQ(army->GetUnitPrice(38), 0);
}

TEST_F(CharacterManagerTest, HighlightOutlinesOnlyThePressedButton) {
  std::vector<Troop> troops{MakeTroop("Soldier", 1), MakeTroop("Soldier", 1)};
  CharacterManager* army = Army(troops, true);
  army->highlightSelectedButton = true;
  GameModel::gold = 10;
  // The army learns which button was pressed from the event system, so the selection is set before
  // the purchase. The button is read from army->troops because Army works on a copy, and the local
  // `troops` never gets any.
  engine::EventSystem::current().SetSelectedGameObject(&army->troops[1].button->gameObject());
  army->selectUnit(1);
  EXPECT_FALSE(buttons[0].outline->enabled());
  EXPECT_TRUE(buttons[1].outline->enabled());
}

TEST_F(CharacterManagerTest, SelectionModeTogglesButtonCursorAndTarget) {
  CharacterManager* army = Army({MakeTroop("Soldier", 1)});
  GameObject* marker = w().CreateObject("target");
  // The target is static and assigned by hand. The selection mode shows and hides it together with
  // the cursor and the button colour.
  CharacterManager::target = marker;
  EXPECT_EQ(CharacterManager::currentCursor, "Cursor");
  army->selectCharacters();
  EXPECT_TRUE(CharacterManager::selectionMode);
  EXPECT_EQ(selectionButton->color, engine::Color::Red());
  EXPECT_EQ(CharacterManager::currentCursor, "CursorSelect");
  EXPECT_TRUE(marker->activeSelf());
  army->selectCharacters();
  EXPECT_FALSE(CharacterManager::selectionMode);
  EXPECT_EQ(selectionButton->color, engine::Color::White());
  EXPECT_EQ(CharacterManager::currentCursor, "Cursor");
  EXPECT_FALSE(marker->activeSelf());
  w().DestroyImmediate(marker);
  // Two calls, so that both switching on and switching off run with the target destroyed, and the
  // static mode ends up off.
  army->selectCharacters();
  army->selectCharacters();  // a target that is gone is skipped
  EXPECT_FALSE(CharacterManager::selectionMode);
}

TEST_F(CharacterManagerTest, BuildButtonHidesItsStatsChildWhenItHasOne) {
  GameObject* with = w().CreateObject("With");
  GameObject* stats = w().CreateObject("Stats", &with->transform());
  auto* a = with->AddComponent<buttonStats>();
  GameObject* without = w().CreateObject("Without");
  auto* b = without->AddComponent<buttonStats>();
  // The components look for their Stats child when they start, so the result can only be read
  // after a frame.
  Frames(1);
  EXPECT_FALSE(stats->activeSelf());
  EXPECT_EQ(a->stats(), stats);
  EXPECT_EQ(b->stats(), nullptr);
}

// Stands in for the touch panel: its two flags and the deploy-mode switch called by name.
class TouchPanelStandIn : public engine::Component {
 public:
  // Static, so the army can be given pointers to the flags without knowing this class.
  static inline bool deployMode = false;
  static inline bool camEnabled = true;
  void toggleDeployMode() {
    deployMode = !deployMode;
    // The camera flag is the opposite of the deploy flag after each switch. The army's own change
    // to it has to come after this call.
    camEnabled = !deployMode;
  }
  static void Reflect(engine::Reflector<TouchPanelStandIn>& r) {
    // Makes the method callable by name, which is how the army reaches it.
    r.Method("toggleDeployMode", &TouchPanelStandIn::toggleDeployMode);
  }
};

TEST_F(CharacterManagerTest, SelectionModeLeavesDeployModeAndHoldsTheCamera) {
  // The type must be registered under its name before the army can look for such a component in
  // the scene.
  engine::TypeRegistry::Instance().Register<TouchPanelStandIn>("TouchPanelStandIn");
  CharacterManager* army = Army({MakeTroop("Soldier", 1)});
  // Without the panel the flags are left alone.
  CharacterManager::touchPanelDeployMode = &TouchPanelStandIn::deployMode;
  CharacterManager::touchPanelCamEnabled = &TouchPanelStandIn::camEnabled;
  // Both flags are the reverse of what they would become with a panel, so any change made by the
  // army would show.
  TouchPanelStandIn::deployMode = true;
  TouchPanelStandIn::camEnabled = false;
  army->selectCharacters();
  army->selectCharacters();
  EXPECT_TRUE(TouchPanelStandIn::deployMode);
  EXPECT_FALSE(TouchPanelStandIn::camEnabled);

  w().CreateObject("Mobile")->AddComponent<TouchPanelStandIn>();
  // Deploy mode is on, so it is switched off, which turns the camera on. The camera is then held,
  // which is why it reads false here.
  army->selectCharacters();
  EXPECT_FALSE(TouchPanelStandIn::deployMode);
  EXPECT_FALSE(TouchPanelStandIn::camEnabled);
  // Leaving the selection mode releases the camera and doesn't bring deploy mode back.
  army->selectCharacters();
  EXPECT_FALSE(TouchPanelStandIn::deployMode);
  EXPECT_TRUE(TouchPanelStandIn::camEnabled);
  // The switch only flips the flag, so calling it while deploy mode is off would turn it on. It
  // must be called only when the mode is on.
  army->selectCharacters();  // deploy mode already off: not switched back on
  EXPECT_FALSE(TouchPanelStandIn::deployMode);
  EXPECT_FALSE(TouchPanelStandIn::camEnabled);
}

TEST_F(CharacterManagerTest, FirstMissionCountsTrainingPressesEvenWithoutGold) {
  int miners = 0, soldiers = 0;
  // The counters belong to the test. The army reaches them through these pointers.
  CharacterManager::tutorialTrainedGoldMiners = &miners;
  CharacterManager::tutorialTrainedSoldiers = &soldiers;
  CharacterManager* army = Army({MakeTroop("Prop", 10), MakeTroop("Prop", 10), MakeTroop("Prop", 10)});
  GameModel::gold = 10;
  GameModel::SetLevel(0);
  GameModel::selectedLocationIndex = 0;
  // Index 0 counts as a miner, index 1 as a soldier and index 2 as neither. This first order uses
  // up all 10 gold, so the later presses buy nothing, which gives 1 and 2.
  army->selectUnit(0);
  army->selectUnit(1);  // no gold left: counted all the same
  army->selectUnit(1);
  army->selectUnit(2);
  EXPECT_EQ(miners, 1);
  EXPECT_EQ(soldiers, 2);
  // The counts stop outside the first mission. Here the location differs and below the level does,
  // so neither press adds to them.
  GameModel::selectedLocationIndex = 1;
  army->selectUnit(1);
  GameModel::selectedLocationIndex = 0;
  GameModel::SetLevel(1);
  army->selectUnit(0);
  EXPECT_EQ(miners, 1);
  EXPECT_EQ(soldiers, 2);
}

}  // namespace
