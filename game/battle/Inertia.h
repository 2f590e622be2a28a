// Pans the battle camera rig with a one-finger drag, lets it coast after the finger lifts, and
// keeps it inside four limit markers of the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class Inertia : public engine::Component {
 public:
  engine::Vector3 speed{0};     ///< pan velocity of this frame, screen pixels per frame (x, y used)
  engine::Vector3 avgSpeed{0};  ///< smoothed drag velocity; becomes `speed` on release
  bool dragging = false;
  float lerpSpeed = 5;          ///< decay rate of the mouse variant
  engine::Ref<engine::Transform> refObject;  ///< what the pan moves; MoveCamera may replace it
  engine::Ref<engine::Transform> _minXPos, _maxXPos, _minZPos, _maxZPos;

  static inline engine::Ref<Inertia> Instance;

  /// This component's x is below the min-x marker + 10.
  bool CameraNearPlayerCastle() const;
  /// This component's x is above the max-x marker - 7.
  bool CameraNearEnemyCastle() const;

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<Inertia>& r);

 private:
  bool HasLimits() const;
  void TouchPan();
  void MousePan();
};

}  // namespace game
