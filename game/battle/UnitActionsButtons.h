// The attack and defend buttons of the battle HUD: they give the player's whole army its order
// and show which order is current.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class UnitActionsButtons : public engine::Component {
 public:
  engine::Color _colorSelected = engine::Color::White();
  engine::Color _colorSelectable{0.6f, 0.6f, 0.6f, 1};
  engine::Ref<engine::Image> _imageAttack;
  engine::Ref<engine::Image> _imageDefense;
  engine::Ref<engine::Button> _buttonAttack;
  engine::Ref<engine::Button> _buttonDefnse;
  engine::Ref<engine::GameObject> _circleAttack;
  engine::Ref<engine::GameObject> _circleDefense;
  /// Shown only where the current location allows unit actions.
  engine::Ref<engine::GameObject> _showUnitActionsBackground;

  void OnSelectAttack();
  void OnSelectDefense();
  /// Shows the game model's current player order on both buttons.
  void UpdateButtons();
  /// The circle shows exactly when selected; a selected button is tinted `_colorSelected` and
  /// disabled (the current order cannot be given again), the other `_colorSelectable` and enabled.
  void SetButton(bool selected, engine::Image* image, engine::Button* button, engine::GameObject* circle);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  static void Reflect(engine::Reflector<UnitActionsButtons>& r);
};

}  // namespace game
