// Turns a part towards where its object was a moment ago, sampled every 0.13 s.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class OrientOnDirection : public engine::Component {
 public:
  engine::Ref<engine::Transform> _objectToOrient;
  engine::Vector3 previousPosition{0};

  void Start() override;
  void FaceLastPosition();
  static void Reflect(engine::Reflector<OrientOnDirection>& r);
};

}  // namespace game
