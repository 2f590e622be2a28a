// Points a looker at a target and lets a second part follow its yaw smoothly (turrets, heads).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class AISmoothLookAT : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;  ///< set by the vehicle that carries it
  engine::Ref<engine::Transform> looker;
  engine::Ref<engine::Transform> Xsmoothlooker;
  engine::Ref<engine::Transform> Ysmoothlooker;  ///< kept for the templates; not turned
  float Xspeed = 2;
  float Yspeed = 2;

  void Update() override;
  static void Reflect(engine::Reflector<AISmoothLookAT>& r);
};

}  // namespace game
