// Passes the model's shot clip events on to the unit's ranged-attack controller on the root.
#pragma once

#include "engine/core/Component.h"
#include "game/units/archer.h"

namespace game {

class ShootArrowAnimationEvent : public engine::Component {
 public:
  engine::Ref<archer> _archer;

  void OnShoot();
  void OnStop();

  static void Reflect(engine::Reflector<ShootArrowAnimationEvent>& r);
};

}  // namespace game
