// The campaign map's arrow at the first mission: it stays until the player presses a location or
// moves the camera away, once per installation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class TutorialArrowFirstMission : public engine::Component {
 public:
  static constexpr float kMoveAway = 10;  ///< camera distance from its start that ends the hint

  engine::Vector3 startCameraPosition{0};

  /// Stores the first mission as pressed and the tutorial as finished, and removes the arrow.
  void FinishArrowTutorial();

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(engine::Reflector<TutorialArrowFirstMission>& r);

 private:
  bool finished_ = false;
};

}  // namespace game
