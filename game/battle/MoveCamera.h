// Hands the camera to a designated rig object at a press on something solid, so that the pan
// moves that object from then on.
#pragma once

#include "engine/core/Component.h"
#include "game/battle/Inertia.h"

namespace game {

class MoveCamera : public engine::Component {
 public:
  engine::Ref<Inertia> inertia;
  engine::Ref<engine::Transform> _root;

  void Update() override;
  static void Reflect(engine::Reflector<MoveCamera>& r);
};

}  // namespace game
