// A bucket picture whose fill object moves and grows between an empty and a full pose.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

class ResourceBucketVisuals : public engine::Component {
 public:
  engine::Ref<engine::Transform> _fill;
  engine::Vector3 _posEmpty{0};    ///< fill's local position when empty
  engine::Vector3 _posFull{0};     ///< fill's local position when full
  engine::Vector3 _scaleEmpty{1};  ///< fill's local scale when empty
  engine::Vector3 _scaleFull{1};   ///< fill's local scale when full

  /// `fraction` 0..1 (clamped): 0 shows the empty pose, 1 the full one.
  void SetFillPercent(float fraction);

  void Start() override;
  static void Reflect(engine::Reflector<ResourceBucketVisuals>& r);
};

}  // namespace game
