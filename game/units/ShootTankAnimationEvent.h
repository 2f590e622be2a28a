// Passes the model's shot clip event on to an animated missile carrier, which fires a missile.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ShootTankAnimationEvent : public engine::Component {
 public:
  /// The carrier; reached through its "OnForceShoot" method by id, so any vehicle kind that offers it can fire.
  engine::Ref<engine::Component> _archer;

  void OnShoot();

  static void Reflect(engine::Reflector<ShootTankAnimationEvent>& r);
};

}  // namespace game
