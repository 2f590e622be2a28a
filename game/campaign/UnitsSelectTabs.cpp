// Tab switching and the once-only marks of tabs that open at the player's level.
#include "game/campaign/UnitsSelectTabs.h"

#include "game/battle/GameModel.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void UnitsSelectTabs::Start() {
  // Must come before the mark is shown, because opening a tab goes through HideAllTabs, which
  // hides the marks as well.
  SetTabMelee();
  const int level = GameModel::GetLevel();
  if (GameModel::IsTabShown(level)) return;
  const engine::Ref<engine::GameObject>* mark = nullptr;
  // The level must match exactly: a player at level 5 gets the projectile mark, while one who
  // first opens the panel at level 6 gets none. Other levels return here, so nothing is stored for
  // them and mark is never null below.
  switch (level) {
    case 3: mark = &_squareNewTabPistol; break;
    case 5: mark = &_squareNewTabProjectile; break;
    case 10: mark = &_squareNewTabRifle; break;
    default: return;
  }
  Show(*mark, true);
  // Stored as soon as the mark is shown, not when the tab is opened, so the next Start at this
  // level returns early.
  GameModel::SetTabShown(level);
}

// Since the marks go too, the first tab the player presses clears a new-tab mark, and only Start
// can show one.
void UnitsSelectTabs::HideAllTabs() {
  Show(_squareNewTabProjectile, false);
  Show(_squareNewTabRifle, false);
  Show(_squareNewTabPistol, false);
  Show(_unitsMelee, false);
  Show(_unitsPistol, false);
  Show(_unitsProjectile, false);
  Show(_unitsRifle, false);
  Show(_unitsMisc, false);
}

// Hiding comes first because the wanted panel is among those hidden; the other way round would
// leave no panel visible.
void UnitsSelectTabs::ShowOnly(const engine::Ref<engine::GameObject>& panel) {
  HideAllTabs();
  Show(panel, true);
}

void UnitsSelectTabs::SetTabMelee() { ShowOnly(_unitsMelee); }
void UnitsSelectTabs::SetTabPistol() { ShowOnly(_unitsPistol); }
void UnitsSelectTabs::SetTabProjectile() { ShowOnly(_unitsProjectile); }
void UnitsSelectTabs::SetTabRifle() { ShowOnly(_unitsRifle); }
void UnitsSelectTabs::SetTabMisc() { ShowOnly(_unitsMisc); }

void UnitsSelectTabs::Reflect(engine::Reflector<UnitsSelectTabs>& r) {
  r.Field("_unitsMelee", &UnitsSelectTabs::_unitsMelee)
      .Field("_unitsPistol", &UnitsSelectTabs::_unitsPistol)
      .Field("_unitsProjectile", &UnitsSelectTabs::_unitsProjectile)
      .Field("_unitsRifle", &UnitsSelectTabs::_unitsRifle)
      .Field("_unitsMisc", &UnitsSelectTabs::_unitsMisc)
      .Field("_squareNewTabProjectile", &UnitsSelectTabs::_squareNewTabProjectile)
      .Field("_squareNewTabRifle", &UnitsSelectTabs::_squareNewTabRifle)
      .Field("_squareNewTabPistol", &UnitsSelectTabs::_squareNewTabPistol)
      .Method("SetTabMelee", &UnitsSelectTabs::SetTabMelee)
      .Method("SetTabPistol", &UnitsSelectTabs::SetTabPistol)
      .Method("SetTabProjectile", &UnitsSelectTabs::SetTabProjectile)
      .Method("SetTabRifle", &UnitsSelectTabs::SetTabRifle)
      .Method("SetTabMisc", &UnitsSelectTabs::SetTabMisc);
}

}  // namespace game
