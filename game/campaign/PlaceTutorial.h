// The army battle's placement hint: once the player has accepted the start notice, it shows until
// three troops stand on the field, once per installation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class PlaceTutorial : public engine::Component {
 public:
  static constexpr float kShowDelay = 1;  ///< seconds from Init to the hint
  static constexpr size_t kTroopsToFinish = 3;

  engine::Ref<engine::GameObject> _visualsPlaceTutorial;

  static inline engine::Ref<PlaceTutorial> Instance;

  /// Schedules the hint unless the tutorial is finished; the consent screen calls it on acceptance.
  void Init();
  void ShowPlaceTutorial();
  void PlaceStep();
  void IdleStep() {}
  bool showing() const { return placeAction_ == &PlaceTutorial::PlaceStep; }

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<PlaceTutorial>& r);

 private:
  void (PlaceTutorial::*placeAction_)() = &PlaceTutorial::IdleStep;
};

}  // namespace game
