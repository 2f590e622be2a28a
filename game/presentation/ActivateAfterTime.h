// Hides an object at start and shows it a set time later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class ActivateAfterTime : public engine::Component {
 public:
  float _time = 0.05f;  ///< seconds
  engine::Ref<engine::GameObject> _objectToActivate;

  void Start() override;
  void ActivateObject();
  static void Reflect(engine::Reflector<ActivateAfterTime>& r);
};

}  // namespace game
