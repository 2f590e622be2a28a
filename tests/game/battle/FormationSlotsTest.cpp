// Formation slots and order buttons: the grid, the press gates, the clearing around vehicles,
// hiding and restarting, and the attack and defend buttons following every order change.
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenTestSupport.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/FormationButton.h"
#include "game/battle/FormationButtonsVisuals.h"
#include "game/battle/GameModel.h"
#include "game/battle/RemoveNearbyFormationButtons.h"
#include "game/battle/UnitActionsButtons.h"

using namespace engine;
using namespace game;

namespace {

// Checks how formation slots are built, cleared by vehicles and pressed, and how the order buttons
// mirror the player's command. A grid builds its slots and publishes itself as the static Instance
// 0.15 s after it starts, so a test must run the world past that before it reads Buttons or
// presses a slot. A press goes from the slot through the height, window and UI gates to the army
// held by that Instance, and the outcome shows in GameModel's deployed units and in the slot being
// hidden. The order buttons listen to GameModel instead, so they follow changes made elsewhere
// too.
struct SlotsTest : screen_test::ScreenTest {
  // The size is set before the world steps, because the grid reads it only when it builds. The
  // returned grid has no slots yet.
  FormationButtonsVisuals* MakeGrid(int columns, int rows, Vector3 at = Vector3(0)) {
    GameObject* go = w().CreateObject("FormationGrid");
    go->transform().SetPosition(at);
    auto* grid = go->AddComponent<FormationButtonsVisuals>();
    grid->columns = columns;
    grid->rows = rows;
    return grid;
  }
  // Finds a slot by place, so tests need not know its index. Destroyed entries are skipped, and
  // null comes back when no slot lies within a thousandth of a unit.
  GameObject* Slot(const FormationButtonsVisuals& grid, Vector3 at) const {
    for (const auto& b : grid.Buttons)
      if (b && math::Distance(b->transform().position(), at) < 1e-3f) return b.Get();
    return nullptr;
  }
};

TEST_F(SlotsTest, GridHoldsSixHundredChildSlotsAtTwelveUnits) {
  FormationButtonsVisuals* grid = MakeGrid(30, 20, {5, 0, 7});
  w().RunFor(0.1f);
  // Only 0.1 s has passed here; the second run brings it to 0.2 s and past the build.
  EXPECT_FALSE(FormationButtonsVisuals::Instance) << "built 0.15 s after start";
  w().RunFor(0.1f);
  ASSERT_EQ(FormationButtonsVisuals::Instance.Get(), grid);
  ASSERT_EQ(grid->Buttons.size(), 600u);
  EXPECT_EQ(grid->transform().childCount(), 600);
  for (const auto& b : grid->Buttons) {
    ASSERT_TRUE(b);
    EXPECT_EQ(b->transform().parent(), &grid->transform());
    EXPECT_TRUE(b->GetComponent<FormationButton>());
    EXPECT_NE(b->layer, 2) << "pointer rays must reach the slots";
  }
  // Columns -15..14 and rows -10..9 around the grid's position.
  EXPECT_EQ(grid->Buttons.front()->transform().position(), Vector3(5 - 180, 0, 7 - 120));
  // The first slot is at column -15 and row -10, so -15 * 12 = -180 and -10 * 12 = -120. The next
  // index moves one row: -9 * 12 = -108.
  EXPECT_EQ(grid->Buttons[1]->transform().position(), Vector3(5 - 180, 0, 7 - 108)) << "rows run inside columns";
  // With 20 rows to a column, index 20 opens the second column: -14 * 12 = -168.
  EXPECT_EQ(grid->Buttons[20]->transform().position(), Vector3(5 - 168, 0, 7 - 120));
  // Index 599 is the last row of the last column: 14 * 12 = 168 and 9 * 12 = 108.
  EXPECT_EQ(grid->Buttons.back()->transform().position(), Vector3(5 + 168, 0, 7 + 108));
}

TEST_F(SlotsTest, HideHidesTheGridAndRestartFreesEveryLivingSlot) {
  FormationButtonsVisuals* grid = MakeGrid(4, 2);
  w().RunFor(0.2f);
  ASSERT_EQ(grid->Buttons.size(), 8u);
  grid->Buttons[0]->SetActive(false);
  grid->Buttons[1]->SetActive(false);
  w().Destroy(grid->Buttons[2].Get());
  // Destroy takes effect while the world steps, so the frame is needed before entry 2 is really
  // gone. The entry itself stays in the list as an empty reference, which the restart has to pass
  // over.
  Frames(1);
  grid->HideButtons();
  EXPECT_FALSE(grid->gameObject().activeSelf());
  grid->RestartButtons();
  EXPECT_FALSE(grid->gameObject().activeSelf()) << "restart does not show a hidden grid";
  // activeSelf reads the slot's own flag, so it can be true while the hidden grid keeps the slot
  // out of sight.
  EXPECT_TRUE(grid->Buttons[0]->activeSelf());
  EXPECT_TRUE(grid->Buttons[1]->activeSelf());
  EXPECT_FALSE(grid->Buttons[2]);
}

TEST_F(SlotsTest, VehicleClearsSlotsWithinTenAndWithinEightAlongZ) {
  struct Row { Vector3 offset; bool cleared; };
  // Two limits apply together: distance below 10 and z offset below 8. (0, 9.5) is near enough but
  // too far along z. (6, 7.5) lies about 9.6 away and is cleared, (7.5, 7.5) about 10.6 away and
  // is not. Exactly 10 stays.
  for (const Row& row : {Row{{9, 0, 0}, true}, Row{{0, 0, 9.5f}, false}, Row{{10, 0, 0}, false},
                         Row{{0, 0, -7.9f}, true}, Row{{6, 0, 7.5f}, true}, Row{{7.5f, 0, 7.5f}, false}}) {
    FormationButtonsVisuals* grid = MakeGrid(2, 2, {100, 0, 100});  // slots 12 apart; one at (100, 0, 100)
    w().RunFor(0.2f);
    GameObject* slot = Slot(*grid, {100, 0, 100});
    ASSERT_TRUE(slot);
    GameObject* vehicle = w().CreateObject("Tank");
    // The vehicle is placed before it gets the component, because clearing happens once, as the
    // component starts, from wherever the vehicle then stands.
    vehicle->transform().SetPosition(Vector3(100, 0, 100) + row.offset);
    vehicle->AddComponent<RemoveNearbyFormationButtons>();
    Frames(1);
    EXPECT_EQ(!slot->activeSelf(), row.cleared) << row.offset.x << "," << row.offset.z;
    w().RunFor(0.12f);
    EXPECT_FALSE(vehicle->GetComponent<RemoveNearbyFormationButtons>()) << "removes itself after 0.1 s";
    // Both objects go at once, so the next row meets neither an old grid nor an old vehicle.
    w().DestroyImmediate(&grid->gameObject());
    w().DestroyImmediate(vehicle);
  }
}

TEST_F(SlotsTest, VehicleStartingBeforeTheGridClearsNothing) {
  FormationButtonsVisuals* grid = MakeGrid(2, 2);
  GameObject* vehicle = w().CreateObject("Tank");
  // The component starts in the first frame and lives 0.1 s, while the slots appear at 0.15 s. The
  // vehicle stands at the origin, exactly where one slot will be, so a late clearing would show.
  vehicle->AddComponent<RemoveNearbyFormationButtons>();
  w().RunFor(0.3f);
  ASSERT_EQ(grid->Buttons.size(), 4u);
  for (const auto& b : grid->Buttons) EXPECT_TRUE(b->activeSelf());
}

// One slot, a grid and a real player army with a cheap troop selected: a press that passes the
// gates places a unit on the slot and hides the slot.
struct PressGateTest : SlotsTest {
  GameObject* slot = nullptr;
  CharacterManager* army = nullptr;
  void SetUp() override {
    screen_test::AddStandInTroop("Test/ScreenTroop");
    army = w().CreateObject("Manager")->AddComponent<CharacterManager>();
    // One troop kind at a price of 10 is enough: index 0 is the one selected below, and 100 gold
    // covers it.
    army->troops.resize(1);
    army->troops[0].deployableTroops = AssetRef<Template>("Test/ScreenTroop");
    army->troops[0].troopCosts = 10;
    // A grid of zero by zero makes no slots of its own. It serves only as the Instance through
    // which the separate slot finds the army.
    FormationButtonsVisuals* grid = MakeGrid(0, 0);
    grid->_characterManager = army;
    slot = w().CreateObject("Slot");
    slot->AddComponent<FormationButton>();
    w().RunFor(0.2f);
    ASSERT_TRUE(FormationButtonsVisuals::Instance);
    army->OnSelectUnit(0);
    GameModel::gold = 100;
  }
  // The pointer moves first because the press is judged by where it is. True needs exactly one
  // deployed unit and a hidden slot, so a caller that has already placed a unit must clear the
  // list and show the slot again before the next press.
  bool PressAt(float y) {
    Apply(InputEvent::MouseMove({960, y}));
    slot->GetComponent<FormationButton>()->OnMouseDown();
    return GameModel::deployedUnits.size() == 1 && !slot->activeSelf();
  }
};

TEST_F(PressGateTest, HeightBandCountsItsExactEdges) {
  // The screen is 1080 pixels high: 15 % is 162, 85 % is 918.
  struct Row { float y; bool placed; };
  for (const Row& row : {Row{162, true}, Row{918, true}, Row{540, true}, Row{161, false}, Row{919, false},
                         Row{0, false}, Row{1079, false}}) {
    // Undoes the row before. Without it the unit placed at 162 would still be listed, and the
    // press at 918 would make two, which PressAt reports as a failure.
    GameModel::deployedUnits.clear();
    slot->SetActive(true);
    EXPECT_EQ(PressAt(row.y), row.placed) << "y " << row.y;
  }
}

TEST_F(PressGateTest, ConsentScreenNoticeAndUiBlockThePress) {
  auto* policy = w().CreateObject("Policy")->AddComponent<PrivacyPolicy>();
  GameObject* policyWindow = w().CreateObject("PolicyWindow");
  policyWindow->SetActive(false);
  policy->_UI = policyWindow;
  auto* notice = w().CreateObject("Notice")->AddComponent<NotificationUI>();
  GameObject* noticeWindow = w().CreateObject("NoticeWindow");
  notice->_window = noticeWindow;
  GameObject* canvas = w().CreateObject("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  GameObject* panel = w().CreateObject("Panel", &canvas->transform());
  // The panel covers x from 0 to 400 and y from 500 to 600. PressAt uses x 960, so its refusals
  // below come from the windows and not from this panel.
  panel->AddComponent<RectTransform>()->SetScreenRect({0, 500, 400, 100});
  panel->AddComponent<Image>();
  Frames(1);  // the notice hides its window as it starts
  ASSERT_FALSE(policy->IsPolicyActive());
  ASSERT_FALSE(notice->IsUIActive());

  policyWindow->SetActive(true);
  EXPECT_FALSE(PressAt(540)) << "consent window showing";
  policyWindow->SetActive(false);
  // A new object is active, so handing it to the policy is enough to count as showing.
  GameObject* startNotice = w().CreateObject("StartNotice");
  policy->_startPolicy = startNotice;
  EXPECT_FALSE(PressAt(540)) << "start notice showing";
  // Each window is closed again before the next gate is tried, so that one refusal cannot hide
  // another.
  startNotice->SetActive(false);
  notice->ShowNotification("Place your units");
  EXPECT_FALSE(PressAt(540)) << "notification showing";
  notice->OnButtonOk();
  // The press is made by hand because PressAt fixes x at 960 and could not reach the panel.
  Apply(InputEvent::MouseMove({100, 550}));
  slot->GetComponent<FormationButton>()->OnMouseDown();
  EXPECT_TRUE(GameModel::deployedUnits.empty()) << "over a UI element";
  // The same press now succeeds, which shows that the refusals came from the gates and not from
  // the setup.
  EXPECT_TRUE(PressAt(540)) << "all gates open";
}

TEST_F(PressGateTest, MissingConsentScreenAndNoticeCountAsNotShowing) {
  auto* policy = w().CreateObject("Policy")->AddComponent<PrivacyPolicy>();  // no windows set
  auto* notice = w().CreateObject("Notice")->AddComponent<NotificationUI>();
  Frames(1);
  EXPECT_FALSE(policy->IsPolicyActive());
  EXPECT_FALSE(notice->IsUIActive());
  w().DestroyImmediate(&policy->gameObject());
  w().DestroyImmediate(&notice->gameObject());
  EXPECT_TRUE(PressAt(540)) << "a scene without either lets the press through";
}

TEST_F(PressGateTest, PressWithoutGridOrArmyPlacesNothing) {
  // The grid object still exists, but a press reaches it only through the static Instance, so
  // clearing that is the same as having no grid.
  FormationButtonsVisuals::Instance = nullptr;
  EXPECT_FALSE(PressAt(540));
  // This grid becomes the new Instance with its army left unset, which tests the second missing
  // link separately from the first.
  FormationButtonsVisuals* grid = MakeGrid(0, 0);
  w().RunFor(0.2f);
  ASSERT_EQ(FormationButtonsVisuals::Instance.Get(), grid);
  EXPECT_FALSE(PressAt(540)) << "grid without an army";
}

// Loads the real button template under a canvas, so the checks also cover the references stored in
// that template.
struct OrderButtonsTest : screen_test::ScreenTest {
  UnitActionsButtons* buttons = nullptr;
  void Make() {
    std::string error;
    auto t = Resources::TryLoad<Template>("UI/UnitActions", error);
    ASSERT_TRUE(t) << error;
    GameObject* canvas = w().CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* copy = Instantiate(*t);
    copy->transform().SetParent(&canvas->transform(), false);
    buttons = copy->GetComponent<UnitActionsButtons>();
    ASSERT_TRUE(buttons);
    Frames(1);
  }
  // The order in force shows its circle and the selected colour, and its button is disabled, which
  // leaves only the other order to press. A command other than Attack is checked as defend.
  void ExpectShows(ArmyCommand command, const char* when) {
    const bool attack = command == ArmyCommand::Attack;
    EXPECT_EQ(buttons->_circleAttack->activeSelf(), attack) << when;
    EXPECT_EQ(buttons->_circleDefense->activeSelf(), !attack) << when;
    EXPECT_EQ(buttons->_buttonAttack->enabled(), !attack) << when;
    EXPECT_EQ(buttons->_buttonDefnse->enabled(), attack) << when;
    EXPECT_EQ(buttons->_imageAttack->color, attack ? buttons->_colorSelected : buttons->_colorSelectable) << when;
    EXPECT_EQ(buttons->_imageDefense->color, attack ? buttons->_colorSelectable : buttons->_colorSelected) << when;
  }
};

TEST_F(OrderButtonsTest, ButtonsFollowEveryOrderChange) {
  Make();
  // With equal colours the colour checks would pass whichever order was showing.
  ASSERT_NE(buttons->_colorSelected, buttons->_colorSelectable);
  ExpectShows(ArmyCommand::Defend, "at start");
  buttons->OnSelectAttack();
  EXPECT_EQ(GameModel::playerCommand, ArmyCommand::Attack);
  ExpectShows(ArmyCommand::Attack, "attack pressed");
  buttons->OnSelectDefense();
  EXPECT_EQ(GameModel::playerCommand, ArmyCommand::Defend);
  ExpectShows(ArmyCommand::Defend, "defend pressed");
  GameModel::OrderPlayerAttack();  // play gives the attack order
  ExpectShows(ArmyCommand::Attack, "attack given elsewhere");
  GameModel::OrderPlayerDefend();
  ExpectShows(ArmyCommand::Defend, "defend given elsewhere");

  // The command changes to attack while the view stays on defend, so the buttons are driven by the
  // listener alone. The count of 0 shows that disabling removed it and did not merely ignore the
  // call.
  buttons->SetEnabled(false);
  GameModel::OrderPlayerAttack();
  ExpectShows(ArmyCommand::Defend, "a disabled component no longer listens");
  EXPECT_EQ(GameModel::onPlayerCommandChanged.Count(), 0);
}

TEST_F(OrderButtonsTest, BackgroundShowsOnlyWhereTheLocationAllowsUnitActions) {
  struct Row { const char* name; std::shared_ptr<LocationInfo> location; bool shown; };
  // A missing location counts as one that does not allow unit actions. Between the other two rows
  // the last constructor argument decides.
  for (const Row& row : {Row{"no location", nullptr, false},
                         Row{"actions off", std::make_shared<LocationInfo>("A", 0, 0, 0, 0, "", 3, 0, false), false},
                         Row{"actions on", std::make_shared<LocationInfo>("B", 0, 0, 0, 0, "", 3, 0, true), true}}) {
    GameModel::locationInfo = row.location;
    Make();
    EXPECT_EQ(buttons->_showUnitActionsBackground->activeSelf(), row.shown) << row.name;
    EXPECT_TRUE(buttons->_buttonAttack->gameObject().activeSelf()) << "the buttons themselves stay";
    w().DestroyImmediate(&buttons->gameObject());
  }
}

}  // namespace
