// The unit-selection tabs (melee, pistol, projectile, rifle, misc) and the marks on newly opened tabs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class UnitsSelectTabs : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _unitsMelee;
  engine::Ref<engine::GameObject> _unitsPistol;
  engine::Ref<engine::GameObject> _unitsProjectile;
  engine::Ref<engine::GameObject> _unitsRifle;
  engine::Ref<engine::GameObject> _unitsMisc;
  engine::Ref<engine::GameObject> _squareNewTabProjectile;
  engine::Ref<engine::GameObject> _squareNewTabRifle;
  engine::Ref<engine::GameObject> _squareNewTabPistol;

  void SetTabMelee();
  void SetTabPistol();
  void SetTabProjectile();
  void SetTabRifle();
  void SetTabMisc();
  /// Hides the five panels and the three marks.
  void HideAllTabs();

  void Start() override;
  static void Reflect(engine::Reflector<UnitsSelectTabs>& r);

 private:
  void ShowOnly(const engine::Ref<engine::GameObject>& panel);
};

}  // namespace game
