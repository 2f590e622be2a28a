// A turntable for the weapon model of a unit-selection button: turns while its unit is selected.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class WeaponContainerUI : public engine::Component {
 public:
  using Action = void (WeaponContainerUI::*)();

  Action currentAction = nullptr;
  engine::Vector3 startEulerAngles{0};

  void Start() override;
  void Update() override;
  void StartActionRotate();
  /// Back to the angles the object started with.
  void StartActionStill();

  static void Reflect(engine::Reflector<WeaponContainerUI>& r);

 private:
  void ActionRotate();
  void ActionStill() {}
};

}  // namespace game
