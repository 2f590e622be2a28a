// Clearing the formation slots next to a vehicle.
#include "game/battle/RemoveNearbyFormationButtons.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/FormationButtonsVisuals.h"

namespace game {

void RemoveNearbyFormationButtons::Reflect(engine::Reflector<RemoveNearbyFormationButtons>& r) {
  r.Method("RemoveSelf", &RemoveNearbyFormationButtons::RemoveSelf);
}

void RemoveNearbyFormationButtons::Start() {
  Invoke("RemoveSelf", 0.1f);
  // Before the grid is built (its first 0.15 s) there is nothing to clear.
  const FormationButtonsVisuals* grid = FormationButtonsVisuals::Instance.Get();
  if (!grid) return;
  const engine::Vector3 here = transform().position();
  for (const auto& button : grid->Buttons) {
    engine::GameObject* slot = button.Get();
    if (!slot) continue;
    const engine::Vector3 there = slot->transform().position();
    if (engine::math::Distance(here, there) < kClearDistance && std::abs(here.z - there.z) < kClearDepth)
      slot->SetActive(false);
  }
}

void RemoveNearbyFormationButtons::RemoveSelf() { world().Destroy(this); }

}  // namespace game
