// Sets its object's world rotation to fixed Euler angles at start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class SetRotationOnStart : public engine::Component {
 public:
  engine::Vector3 _eulerAngles{0};  ///< degrees

  void Start() override;
  static void Reflect(engine::Reflector<SetRotationOnStart>& r);
};

}  // namespace game
