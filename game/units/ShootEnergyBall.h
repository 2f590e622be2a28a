// On a unit template: releases an energy ball every 2 s from its own place, of the carrier's side.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/units/SoldierCore.h"

namespace game {

class ShootEnergyBall : public engine::Component {
 public:
  static constexpr float kInterval = 2;  ///< seconds between balls

  engine::Ref<SoldierCore> _character;  ///< the carrier; its object's tag gives the balls' side
  std::string _name = "EnergyBall";     ///< the ball template, under "Game/"
  float timer = 0;                      ///< seconds since the last ball

  void Update() override;
  static void Reflect(engine::Reflector<ShootEnergyBall>& r);
};

}  // namespace game
