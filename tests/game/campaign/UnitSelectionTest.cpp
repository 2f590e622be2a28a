// Unit selection: button locks and prices by level, the selection look through the player army,
// the panel's level locks, the once-only new-tab marks and the tab level lock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/campaign/ButtonSelectCharacter.h"
#include "game/campaign/EnableTabOnLevel.h"
#include "game/campaign/UnitsSelectTabs.h"
#include "game/campaign/UnitsSelectUI.h"
#include "support/GameTest.h"

using namespace game;
using engine::GameObject;

namespace {

// Stands in for the turning weapon display: records which of its two calls came last.
class WeaponTurnRecorder : public engine::Component {
 public:
  // Stays empty until one of the two calls arrives, so an empty string proves that neither was
  // made.
  std::string last;
  void StartActionRotate() { last = "rotate"; }
  void StartActionStill() { last = "still"; }
  // The type sits in this file's unnamed namespace, so the button's code cannot name it. Its calls
  // can only arrive through these registered names, which must match the method names the button
  // asks for.
  static void Reflect(engine::Reflector<WeaponTurnRecorder>& r) {
    r.Method("StartActionRotate", &WeaponTurnRecorder::StartActionRotate)
        .Method("StartActionStill", &WeaponTurnRecorder::StartActionStill);
  }
};

// Raw pointers into one built button, valid only until its object is destroyed. The weapon,
// unitImage and gun pointers stay null when the button is built with full set to false.
struct UnitButton {
  GameObject* object = nullptr;
  ButtonSelectCharacter* select = nullptr;
  engine::Image* square = nullptr;
  engine::Text* price = nullptr;
  WeaponTurnRecorder* weapon = nullptr;
  engine::Image* unitImage = nullptr;
  engine::MeshRenderer* gun = nullptr;
};

struct UnitSelectionTest : testing_support::GameTest {
  // The recorder type and the grey material must be registered before a button is built, because
  // Button() refers to the material by the key "Test/Grey".
  UnitSelectionTest() {
    engine::TypeRegistry::Instance().Register<WeaponTurnRecorder>("WeaponTurnRecorder");
    grey = std::make_shared<engine::Material>("Grey");
    engine::Resources::Add<engine::Material>("Test/Grey", grey);
  }

  // Components added to the returned object are not enabled until the test calls SetActive(true),
  // which leaves time to fill in their fields.
  GameObject* Inactive(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = w().CreateObject(name, parent ? &parent->transform() : nullptr);
    o->SetActive(false);
    return o;
  }

  // The position of a price in the list is the troop's index, and a button finds its troop by that
  // same index.
  CharacterManager* Army(std::vector<int> prices) {
    GameObject* o = Inactive("Manager");
    auto* army = o->AddComponent<CharacterManager>();
    for (int p : prices) army->troops.push_back(Troop{{}, p, "", {}, 1.f});
    o->SetActive(true);
    return army;
  }

  // Built inactive so its fields are in place before it is first enabled, as a template sets them.
  UnitButton Button(int index, int neededLevel, bool full = true) {
    UnitButton b;
    b.object = Inactive("Unit" + std::to_string(index));
    b.object->AddComponent<engine::Image>();
    b.object->AddComponent<engine::Button>();
    b.select = b.object->AddComponent<ButtonSelectCharacter>();
    b.select->index = index;
    b.select->_neededLevel = neededLevel;
    b.select->_materialGrey = engine::AssetRef<engine::Material>("Test/Grey");
    b.square = w().CreateObject("Square", &b.object->transform())->AddComponent<engine::Image>();
    b.select->_unitSelectSquare = b.square;
    b.price = w().CreateObject("Price", &b.object->transform())->AddComponent<engine::Text>();
    b.select->_priceText = b.price;
    // A button that is not full lacks the weapon, gun and picture, so its select component must
    // cope with those fields being null.
    if (full) {
      GameObject* weapon = w().CreateObject("Weapon", &b.object->transform());
      b.weapon = weapon->AddComponent<WeaponTurnRecorder>();
      b.gun = w().CreateObject("Gun", &weapon->transform())->AddComponent<engine::MeshRenderer>();
      b.select->_weaponContainerUI = weapon;
      b.select->_gunRenderer = b.gun;
      b.unitImage = w().CreateObject("Picture", &b.object->transform())->AddComponent<engine::Image>();
      b.select->_unitImage = b.unitImage;
    }
    return b;
  }

  // Enabling is what sets off the button's level lock and its delayed set-up, so a test changes
  // the fields before this call.
  void Activate(const UnitButton& b) { b.object->SetActive(true); }
  /// Past the 0.1 s attach and the 0.01 s price set-up.
  void Settle() { Frames(12); }

  // Held so that tests can compare it with a renderer's material by pointer: a match means this
  // very material was assigned, not one that looks like it.
  std::shared_ptr<engine::Material> grey;
};

// A locked button stays visible while its level is at most six ahead. At level 1, a button needing
// 7 is shown greyed (7 - 1 = 6), while one needing 8 is hidden. A level equal to the needed one
// already unlocks it, as 5 and 5 show.
TEST_F(UnitSelectionTest, ButtonLockFollowsTheLevelWhenEnabled) {
  struct Row {
    int level, needed;
    bool shown, pressable, greyed;
  };
  for (Row r : {Row{1, 7, true, false, true}, Row{1, 8, false, false, false}, Row{5, 5, true, true, false},
                Row{4, 5, true, false, true}, Row{9, 2, true, true, false}}) {
    SCOPED_TRACE("level " + std::to_string(r.level) + " needed " + std::to_string(r.needed));
    GameModel::SetLevel(r.level);
    CharacterManager* army = Army({10});
    UnitButton b = Button(0, r.needed);
    Activate(b);
    Settle();
    EXPECT_EQ(b.object->activeSelf(), r.shown);
    if (r.shown) {
      EXPECT_EQ(b.object->GetComponent<engine::Button>()->interactable, r.pressable);
    }
    // The hidden row expects no grey: a button that is switched off keeps its own material.
    EXPECT_EQ(b.gun->sharedMaterial() == grey, r.greyed);
    // The helper adds no CanvasGroup, so finding one means the lock added it to fade the button.
    auto* group = b.object->GetComponent<engine::CanvasGroup>();
    if (r.shown && r.greyed) {
      ASSERT_NE(group, nullptr);
      EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    } else {
      EXPECT_EQ(group, nullptr);
    }
    // A hidden button never joins the army's refresh list.
    EXPECT_EQ(army->UnitSelectAction.Count(), r.shown ? 1 : 0);
    // Each row builds in the same world, so the button, the army and the manager's statics must be
    // gone before the next row starts.
    w().DestroyImmediate(b.object);
    w().DestroyImmediate(&army->gameObject());
    CharacterManager::ResetStatics();
  }
}

// A price of 10 gives 37, and 3 gives 11.1, cut to 11.
TEST_F(UnitSelectionTest, PriceIsThreePointSevenTimesTruncated) {
  Army({10, 3, 0});
  UnitButton ten = Button(0, 1), three = Button(1, 1), none = Button(2, 1, false);
  // Only the component's field is cleared. The text object still exists, so reading it through
  // none.price shows that nothing was written to it.
  none.select->_priceText = nullptr;
  for (auto* b : {&ten, &three, &none}) Activate(*b);
  Settle();
  EXPECT_EQ(ten.price->text, "37");
  EXPECT_EQ(three.price->text, "11");
  EXPECT_EQ(none.price->text, "");
}

// The press goes from the button to the army, which stores the index and then refreshes the
// buttons on its list. That is why a also changes when b is pressed.
TEST_F(UnitSelectionTest, PressSelectsThroughTheArmyAndEveryButtonFollows) {
  CharacterManager* army = Army({10, 20});
  UnitButton a = Button(0, 1), b = Button(1, 1);
  Activate(a);
  Activate(b);
  Settle();
  EXPECT_EQ(army->SelectedUnit(), CharacterManager::kNoSelection);
  // The squares are created active, so finding them hidden shows that the buttons switched them
  // off during set-up.
  EXPECT_FALSE(a.square->gameObject().activeSelf());
  EXPECT_FALSE(b.square->gameObject().activeSelf());

  b.select->OnPress();
  EXPECT_EQ(army->SelectedUnit(), 1);
  EXPECT_TRUE(b.square->gameObject().activeSelf());
  EXPECT_FALSE(a.square->gameObject().activeSelf());
  EXPECT_EQ(b.weapon->last, "rotate");
  EXPECT_EQ(a.weapon->last, "still");
  EXPECT_FLOAT_EQ(b.unitImage->color.a, 1.f);
  EXPECT_FLOAT_EQ(a.unitImage->color.a, 0.7f);

  // Selecting on the army directly, with no press, must move the look in the same way.
  army->OnSelectUnit(0);
  EXPECT_TRUE(a.square->gameObject().activeSelf());
  EXPECT_FALSE(b.square->gameObject().activeSelf());
  EXPECT_EQ(b.weapon->last, "still");
}

TEST_F(UnitSelectionTest, ButtonIsRegisteredOnlyWhileEnabled) {
  CharacterManager* army = Army({10, 20});
  UnitButton a = Button(0, 1), b = Button(1, 1);
  Activate(a);
  Activate(b);
  Settle();
  EXPECT_EQ(army->UnitSelectAction.Count(), 2);
  a.object->SetActive(false);
  EXPECT_EQ(army->UnitSelectAction.Count(), 1);
  // Index 0 is a's own, so a would show its square here if it were still on the list.
  army->OnSelectUnit(0);
  EXPECT_FALSE(a.square->gameObject().activeSelf()) << "a disabled button is not refreshed";

  // Disabled before its 0.1 s attach came: it must not attach afterwards.
  a.object->SetActive(true);
  // One frame is far shorter than the 0.1 s delay, so the button is switched off while its attach
  // is still pending.
  Frames(1);
  a.object->SetActive(false);
  Settle();
  // The one entry left is b's.
  EXPECT_EQ(army->UnitSelectAction.Count(), 1);
}

// With no army there is no troop to read a price from and no selection to follow, so neither the
// text nor the weapon may change.
TEST_F(UnitSelectionTest, ButtonWithoutSelectionFrameOrArmyStaysQuiet) {
  UnitButton b = Button(0, 1);
  b.select->_unitSelectSquare = nullptr;
  Activate(b);
  Settle();
  b.select->OnPress();  // no army in the scene
  EXPECT_EQ(b.weapon->last, "");
  EXPECT_EQ(b.price->text, "");
}

// Both lists hold one entry per button, in button order.
struct PanelRow {
  int level;
  std::vector<bool> open;  // per button: unlocked (pressable, priced)
  // Tells whether the level rule lets the button be seen, not whether it is active: a locked
  // button that started hidden remains hidden.
  std::vector<bool> shown;
};

TEST_F(UnitSelectionTest, PanelLocksButtonsByUnlockLevelAndHidesTheLateOnesUpToLevelNine) {
  // Up to level 9 the last two buttons, with unlock levels 10 and 12, are hidden. At level 10 the
  // first of them opens and the other is merely locked.
  const std::vector<int> unlock = {1, 1, 2, 3, 4, 5, 6, 7, 10, 12};
  for (const PanelRow& r :
       {PanelRow{9, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        PanelRow{3, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        PanelRow{10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}}) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    GameModel::SetLevel(r.level);
    CharacterManager* army = Army({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    GameObject* panelObject = Inactive("Units select");
    auto* panel = panelObject->AddComponent<UnitsSelectUI>();
    panel->_lockedSprite = "Locked";
    panel->_unitUnlockLevel = unlock;
    std::vector<UnitButton> buttons;
    for (int i = 0; i < 10; ++i) {
      // A needed level of 1 keeps the button's own lock out of play, so any lock seen here comes
      // from the panel.
      buttons.push_back(Button(i, 1, false));
      buttons.back().object->transform().SetParent(&panelObject->transform());
      buttons.back().object->SetActive(i % 2 == 0);  // odd ones start hidden; an open one is shown
      panel->_unitsButtons.emplace_back(buttons.back().object);
    }
    panelObject->SetActive(true);
    Settle();
    EXPECT_EQ(UnitsSelectUI::Instance.Get(), panel);
    for (size_t i = 0; i < buttons.size(); ++i) {
      SCOPED_TRACE("button " + std::to_string(i));
      const UnitButton& b = buttons[i];
      // At level 3, button 4 is locked but started active, so it stays visible. Button 5 is locked
      // too but started hidden, and the panel does not show it.
      EXPECT_EQ(b.object->activeSelf(), r.shown[i] && (r.open[i] || i % 2 == 0));
      auto* image = b.object->GetComponent<engine::Image>();
      if (r.open[i]) {
        EXPECT_NE(b.object->GetComponent<engine::Button>(), nullptr);
        EXPECT_EQ(image->sprite, "");
      } else if (r.shown[i]) {
        // The panel locks by removing the Button component, unlike the button's own lock, which
        // only clears interactable.
        EXPECT_EQ(b.object->GetComponent<engine::Button>(), nullptr);
        EXPECT_EQ(image->sprite, "Locked");
        EXPECT_FLOAT_EQ(image->color.a, 0.5f);
        EXPECT_FALSE(b.price->gameObject().activeSelf());
      }
    }
    w().DestroyImmediate(panelObject);
    w().DestroyImmediate(&army->gameObject());
    CharacterManager::ResetStatics();
  }
}

TEST_F(UnitSelectionTest, PanelSkipsButtonsWithoutAnUnlockLevel) {
  GameModel::SetLevel(1);
  GameObject* panelObject = Inactive("Units select");
  auto* panel = panelObject->AddComponent<UnitsSelectUI>();
  // One level for three entries: the first button locks at level 1, the second has no level and is
  // left alone, and the null entry must be passed over.
  panel->_unitUnlockLevel = {5};
  UnitButton first = Button(0, 1, false), second = Button(1, 1, false);
  panel->_unitsButtons = {first.object, second.object, nullptr};
  Activate(first);
  Activate(second);
  panelObject->SetActive(true);
  Settle();
  EXPECT_EQ(first.object->GetComponent<engine::Button>(), nullptr);
  EXPECT_NE(second.object->GetComponent<engine::Button>(), nullptr);

  GameObject* extra = w().CreateObject("Panel A");
  // The null entry checks that switching the panels off skips empty slots.
  panel->_unitsSelect = {extra, nullptr};
  panel->DisableAllSelectUI();
  EXPECT_FALSE(extra->activeSelf());
}

struct Tabs {
  UnitsSelectTabs* tabs = nullptr;
  std::vector<GameObject*> panels;  // melee, pistol, projectile, rifle, misc
  std::vector<GameObject*> marks;   // pistol, projectile, rifle
};

TEST_F(UnitSelectionTest, NewTabMarkShowsOnceAtItsLevel) {
  // Each call builds a new set of tabs, as a fresh visit to the screen would. The marks start
  // switched off, so an active one was turned on by the tabs.
  auto make = [&] {
    Tabs t;
    GameObject* o = Inactive("Tabs");
    t.tabs = o->AddComponent<UnitsSelectTabs>();
    for (const char* n : {"Melee", "Pistol", "Projectile", "Rifle", "Misc"}) t.panels.push_back(w().CreateObject(n, &o->transform()));
    for (const char* n : {"NewPistol", "NewProjectile", "NewRifle"}) {
      t.marks.push_back(w().CreateObject(n, &o->transform()));
      t.marks.back()->SetActive(false);
    }
    t.tabs->_unitsMelee = t.panels[0];
    t.tabs->_unitsPistol = t.panels[1];
    t.tabs->_unitsProjectile = t.panels[2];
    t.tabs->_unitsRifle = t.panels[3];
    t.tabs->_unitsMisc = t.panels[4];
    t.tabs->_squareNewTabPistol = t.marks[0];
    t.tabs->_squareNewTabProjectile = t.marks[1];
    t.tabs->_squareNewTabRifle = t.marks[2];
    o->SetActive(true);
    Frames(1);
    return t;
  };
  struct Row {
    int level;
    int mark;  // index into marks, -1 for none
  };
  // Only levels 3, 5 and 10 have a mark. Level 4 lies between two of them and must show none, so
  // the match is exact and not "at least".
  for (Row r : {Row{3, 0}, Row{5, 1}, Row{10, 2}, Row{4, -1}, Row{1, -1}}) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    GameModel::SetLevel(r.level);
    for (int visit = 0; visit < 2; ++visit) {
      Tabs t = make();
      for (int m = 0; m < 3; ++m) EXPECT_EQ(t.marks[m]->activeSelf(), visit == 0 && m == r.mark) << "visit " << visit;
      // The panels are created active, so this also checks that the other four get switched off.
      for (int p = 0; p < 5; ++p) EXPECT_EQ(t.panels[p]->activeSelf(), p == 0);
      // Already true during the first visit, which is what keeps the mark off on the second.
      EXPECT_EQ(GameModel::IsTabShown(r.level), r.mark >= 0);
      if (visit == 0 && r.mark >= 0) {
        t.tabs->SetTabRifle();
        for (int m = 0; m < 3; ++m) EXPECT_FALSE(t.marks[m]->activeSelf()) << "a tab press clears the marks";
        EXPECT_TRUE(t.panels[3]->activeSelf());
        EXPECT_FALSE(t.panels[0]->activeSelf());
      }
      w().DestroyImmediate(&t.tabs->gameObject());
    }
  }
  // The shown flag is stored per level, with the level number at the end of the key.
  EXPECT_EQ(engine::Prefs::GetInt("TAB_SHOWN5"), 1);
}

TEST_F(UnitSelectionTest, TabBelowItsLevelIsFadedAndUnpressable) {
  // One level below the needed one and exactly on it, to pin the boundary.
  for (int level : {2, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    GameModel::SetLevel(level);
    GameObject* tab = Inactive("RifleTab");
    auto* own = tab->AddComponent<engine::Image>();
    auto* button = tab->AddComponent<engine::Button>();
    tab->AddComponent<EnableTabOnLevel>()->_neededLevel = 3;
    // The icon and label are children because the fade applies to what lies beneath the tab, not
    // to the tab's own image.
    auto* icon = w().CreateObject("Icon", &tab->transform())->AddComponent<engine::Image>();
    auto* label = w().CreateObject("Label", &tab->transform())->AddComponent<engine::Text>();
    tab->SetActive(true);
    Frames(1);
    const bool locked = level < 3;
    EXPECT_EQ(button->interactable, !locked);
    EXPECT_FLOAT_EQ(own->color.a, 1.f) << "the tab's own background keeps its look";
    EXPECT_FLOAT_EQ(icon->color.a, locked ? 0.3f : 1.f);
    EXPECT_FLOAT_EQ(label->color.a, locked ? 0.3f : 1.f);
    w().DestroyImmediate(tab);
  }
}

}  // namespace
