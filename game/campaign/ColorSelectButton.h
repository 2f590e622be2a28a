// One colour button of the colour-selection scene: chooses its colour when pressed and shows its
// selection graphic while its colour is the chosen one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class ColorSelectButton : public engine::Component {
 public:
  int _index = 0;  ///< the colour number of the button
  engine::Ref<engine::GameObject> _selectGraphic;

  void OnPress();
  void ApplyColor();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  static void Reflect(engine::Reflector<ColorSelectButton>& r);
};

}  // namespace game
