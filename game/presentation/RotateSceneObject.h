// Spins its object on every physics step, about world axes or its own up.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RotateSceneObject : public engine::Component {
 public:
  float rot_speed_x = 0;  ///< degrees per second
  float rot_speed_y = 0;
  float rot_speed_z = 0;
  bool local = false;  ///< turn about the object's own up by rot_speed_x alone

  void FixedUpdate() override;
  static void Reflect(engine::Reflector<RotateSceneObject>& r);
};

}  // namespace game
