// Colour selection: the pass-through once a colour is stored, the buttons' choice and selection
// graphics, and units dressed in their army's colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/GameModel.h"
#include "game/campaign/ColorSelectButton.h"
#include "game/campaign/ColorSelectController.h"
#include "game/campaign/UnitColors.h"
#include "game/presentation/MaterialsSettings.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Follows a colour index from the stored preference or a button press, through the controller, to
// the places that show it. The same index picks an entry from each table: unit and troop
// materials, blade sprites and the two interface colours. The controller publishes the choice
// through the game model and a static event that buttons and units listen to. Objects are built in
// code and need frames to start, so the tables go first where a test uses them.
const Color kPanels[] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.8f, 0.1f, 1}, {0.1f, 0.1f, 0.8f, 1}};
// Differ from the panel colours at each index, so mixing up the two tables would show.
const Color kSelects[] = {{0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}, {0, 0, 0.5f, 1}};

struct ColorSelectTest : testing_support::GameTest {
  ColorSelectTest() {
    // An empty scene is enough here: the tests only check that the battle scene became the active
    // one.
    Resources::Add<Scene>("Game", std::make_shared<Scene>());
    for (int i = 0; i < 3; ++i) {
      // The path has a prefix that the material's own name lacks; the unit tests compare the name,
      // such as Unit1.
      Resources::Add<Material>("Test/Unit" + std::to_string(i), std::make_shared<Material>("Unit" + std::to_string(i)));
      Resources::Add<Material>("Test/Troop" + std::to_string(i), std::make_shared<Material>("Troop" + std::to_string(i)));
    }
  }

  /// The colour tables, started at once as a scene's controller object would have them.
  MaterialsSettings* Tables() {
    auto* t = w().CreateObject("Tables")->AddComponent<MaterialsSettings>();
    for (int i = 0; i < 3; ++i) {
      t->Materials.emplace_back("Test/Unit" + std::to_string(i));
      t->TroopMaterials.emplace_back("Test/Troop" + std::to_string(i));
      t->LightSaberSprites.push_back("Blade" + std::to_string(i));
      t->UIColorBGGanels.push_back(kPanels[i]);
      t->UIColorSelectPanels.push_back(kSelects[i]);
    }
    // The tables have to outlive the scene change that the controller sets off.
    t->gameObject().KeepOnLoad();
    return t;
  }

  /// A controller with three descriptions, a fade and a loading overlay; kept across the load so
  /// the test can look at them after the pass-through.
  ColorSelectController* Controller() {
    GameObject* o = w().CreateObject("ColorSelect");
    o->KeepOnLoad();
    auto* c = o->AddComponent<ColorSelectController>();
    for (int i = 0; i < 3; ++i) c->_descriptions.emplace_back(w().CreateObject("Description" + std::to_string(i), &o->transform()));
    c->_whiteFade = w().CreateObject("Fade", &o->transform());
    c->_whiteFade->SetActive(false);
    // Left active, unlike the fade, so that the first-visit test can see the controller switch it
    // off.
    c->_loadingUI = w().CreateObject("Loading", &o->transform());
    return c;
  }

  std::vector<bool> Visible(const ColorSelectController& c) {
    std::vector<bool> out;
    for (const auto& d : c._descriptions) out.push_back(d->activeSelf());
    return out;
  }
};

TEST_F(ColorSelectTest, StoredChoicePassesStraightToTheBattle) {
  Prefs::SetInt("PLAYER_COLOR", 2);
  // Index and flag are separate: a press alone stores the index, and only the flag makes the next
  // visit pass through.
  Prefs::SetInt("PLAYER_COLOR_SET", 1);
  Tables();
  Frames(1);
  int raised = 0;
  // Added before the controller exists, so that an event raised while it starts is counted too.
  ColorSelectController::OnColorSelected.Add(&raised, [&] { ++raised; });
  ColorSelectController* c = Controller();
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
  EXPECT_EQ(c->SelectedColor, 2);
  // The stored choice is announced like a pressed one, and exactly once.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Visible(*c), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(c->_whiteFade->activeSelf());
  EXPECT_TRUE(c->_loadingUI->activeSelf());
  EXPECT_EQ(GameModel::uiPanelColor, kPanels[2]);
  EXPECT_EQ(GameModel::unitSelectColor, kSelects[2]);
}

TEST_F(ColorSelectTest, FirstVisitWaitsForButtonsAndNext) {
  Tables();
  Frames(1);
  ColorSelectController* c = Controller();
  std::vector<ColorSelectButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    auto* b = w().CreateObject("Button" + std::to_string(i))->AddComponent<ColorSelectButton>();
    b->_index = i;
    b->_selectGraphic = w().CreateObject("Selected", &b->transform());
    b->gameObject().KeepOnLoad();
    buttons.push_back(b);
  }
  // Several frames without a press, so a controller that moved on by itself would be caught.
  Frames(3);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "");
  EXPECT_FALSE(c->_loadingUI->activeSelf());
  EXPECT_EQ(GameModel::uiPanelColor, Color::Cyan()) << "nothing chosen yet";

  // Two presses in a row: the later one has to replace the first in the descriptions, the graphics
  // and the stored index.
  buttons[1]->OnPress();
  buttons[0]->OnPress();
  EXPECT_EQ(Visible(*c), (std::vector<bool>{true, false, false}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->_selectGraphic->activeSelf(), i == 0) << i;
  EXPECT_EQ(GameModel::GetPlayerColor(), 0);
  // The press already stored index 0, but the choice counts as made only after Next.
  EXPECT_FALSE(GameModel::IsPlayerColorChosen());

  // A disabled button is off the event list and keeps its graphic as it was.
  buttons[2]->SetEnabled(false);
  // Button 0 was pressed last, so this graphic was off. It is lit by hand because a button still
  // listening would turn it off when button 1 is pressed.
  buttons[2]->_selectGraphic->SetActive(true);
  buttons[1]->OnPress();
  EXPECT_TRUE(buttons[2]->_selectGraphic->activeSelf());

  c->OnButtonNext();
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
  EXPECT_TRUE(GameModel::IsPlayerColorChosen());
}

TEST_F(ColorSelectTest, ColourWithoutTablesOrDescriptionChangesNothingElse) {
  ColorSelectController* c = Controller();
  // One description left and no tables made, so index 5 has no match in either.
  c->_descriptions.resize(1);
  Frames(1);
  c->OnSelectColor(5);
  // The index is stored as given, even with nothing to show for it.
  EXPECT_EQ(GameModel::GetPlayerColor(), 5);
  EXPECT_EQ(GameModel::uiPanelColor, Color::Cyan());
  EXPECT_TRUE(log.Contains("no colour tables"));
  EXPECT_FALSE(c->_descriptions[0]->activeSelf());
}

struct UnitColorsTest : ColorSelectTest {
  struct Unit {
    UnitColors* colors;
    MeshRenderer* mesh;
    SpriteRenderer* blade;
    MeshRenderer* troop;
  };
  Unit MakeUnit(bool enemy, bool withTroop) {
    GameObject* o = w().CreateObject("Unit");
    // Braced initialisers run left to right, so the components are added in the order of the
    // struct's fields.
    Unit u{o->AddComponent<UnitColors>(), o->AddComponent<MeshRenderer>(), o->AddComponent<SpriteRenderer>(), nullptr};
    // These fields are filled after the component is added but before a frame runs, in time for
    // the delayed dressing.
    u.colors->IsEnemy = enemy;
    u.colors->_renderers.emplace_back(u.mesh);
    u.colors->_lazerSwordSpriteRenderers.emplace_back(u.blade);
    if (withTroop) {
      u.troop = w().CreateObject("Marker", &o->transform())->AddComponent<MeshRenderer>();
      u.colors->_troopRenderers.emplace_back(u.troop);
    }
    return u;
  }
  static std::string MaterialName(const Renderer* r) {
    // A renderer without a material reads as an empty name, which is how a unit not yet dressed
    // shows up.
    auto m = r->sharedMaterial();
    return m ? m->name : "";
  }
};

TEST_F(UnitColorsTest, UnitsWearTheirSidesColourShortlyAfterStart) {
  struct Case {
    bool enemy;
    bool troop;
    int expected;
  } cases[] = {{false, true, 1}, {true, true, 2}, {false, false, 1}};
  Tables();
  // The two sides read different sources: the player's index comes from the preferences, the
  // enemy's from the game model.
  Prefs::SetInt("PLAYER_COLOR", 1);
  GameModel::enemyColor = 2;
  for (const Case& c : cases) {
    Unit u = MakeUnit(c.enemy, c.troop);
    Frames(1);
    EXPECT_EQ(MaterialName(u.mesh), "") << "not before 0.01 s";
    // The second frame carries the unit past its short delay, and the colours are on.
    Frames(1);
    const std::string n = std::to_string(c.expected);
    EXPECT_EQ(MaterialName(u.mesh), "Unit" + n);
    EXPECT_EQ(u.blade->sprite, "Blade" + n);
    if (u.troop) {
      EXPECT_EQ(MaterialName(u.troop), "Troop" + n);
    }
  }
  EXPECT_TRUE(log.Contains("GameModel.PlayerColor = 1"));
}

TEST_F(UnitColorsTest, AChoiceRedressesLivingUnitsOnly) {
  Tables();
  ColorSelectController* c = Controller();
  Frames(1);
  Unit player = MakeUnit(false, true);
  Unit gone = MakeUnit(false, false);
  // Both units are dressed and listening by now, so the destroyed one has something to leave.
  Frames(2);
  w().Destroy(&gone.colors->gameObject());
  Frames(1);
  c->OnSelectColor(2);
  EXPECT_EQ(MaterialName(player.mesh), "Unit2");
  EXPECT_EQ(MaterialName(player.troop), "Troop2");
  // Two units were listening and one was destroyed, so 1 shows that it left the list; the
  // controller is not a listener itself.
  EXPECT_EQ(ColorSelectController::OnColorSelected.Count(), 1);
  // A colour beyond the tables leaves the unit as it is.
  c->OnSelectColor(7);
  // The tables have three entries, so index 7 finds nothing and the colour from the previous
  // choice stays.
  EXPECT_EQ(MaterialName(player.mesh), "Unit2");
}

}  // namespace
