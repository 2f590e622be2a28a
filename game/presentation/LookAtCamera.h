// Faces the main camera, found at start or, if there is none yet, once a moment later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class LookAtCamera : public engine::Component {
 public:
  engine::Ref<engine::Transform> _target;

  void Start() override;
  void Update() override;
  void FindCamera();
  static void Reflect(engine::Reflector<LookAtCamera>& r);
};

}  // namespace game
