// The formation grid.
#include "game/battle/FormationButtonsVisuals.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/ResourceSpawner.h"

namespace game {

void FormationButtonsVisuals::Reflect(engine::Reflector<FormationButtonsVisuals>& r) {
  r.Presentation("Buttons", &FormationButtonsVisuals::Buttons);
  r.Field("_characterManager", &FormationButtonsVisuals::_characterManager)
      .Field("columns", &FormationButtonsVisuals::columns, engine::Between(0, 200))
      .Field("rows", &FormationButtonsVisuals::rows, engine::Between(0, 200))
      .Field("spacing", &FormationButtonsVisuals::spacing)
      .Method("CreateButtons", &FormationButtonsVisuals::CreateButtons)
      .Method("HideButtons", &FormationButtonsVisuals::HideButtons)
      .Method("RestartButtons", &FormationButtonsVisuals::RestartButtons);
}

void FormationButtonsVisuals::Start() { Invoke("CreateButtons", 0.15f); }

void FormationButtonsVisuals::CreateButtons() {
  // Set here and not in Start, so a slot press finds this grid only once its slots are being made.
  Instance = this;
  Buttons.clear();
  // Integer halves centre the grid on this object, one step heavier on the negative side: 30
  // columns run from -15 to 14, at x offsets -180 to 168 with spacing 12. An odd count loses one,
  // so 5 columns give -2 to 1, and a count of 1 gives no slot.
  const int halfColumns = columns / 2;
  const int halfRows = rows / 2;
  for (int c = -halfColumns; c < halfColumns; ++c)
    for (int r = -halfRows; r < halfRows; ++r) CreateButton(c, r);
}

void FormationButtonsVisuals::CreateButton(int column, int row) {
  // The offset is added along the world axes, so turning the grid object does not turn the layout.
  const engine::Vector3 offset(static_cast<float>(column * spacing), 0.f, static_cast<float>(row * spacing));
  engine::GameObject* slot = ResourceSpawner::Spawn(kSlotTemplate, transform().position() + offset);
  if (!slot) return;  // the spawner has logged the missing template
  Buttons.emplace_back(slot);
  // Being children of the grid is what lets HideButtons hide them all through one object.
  slot->transform().SetParent(&transform(), true);
}

void FormationButtonsVisuals::OnPressButton(engine::Transform* slot) {
  CharacterManager* army = _characterManager.Get();
  if (!army) {
    // Logged once, since every further press on a slot would repeat it.
    engine::Debug::LogOnce("formation-no-army", "FormationButtonsVisuals: no player army to place a troop");
    return;
  }
  if (slot) army->SpawnCharacter(slot);
}

void FormationButtonsVisuals::HideButtons() { gameObject().SetActive(false); }

void FormationButtonsVisuals::RestartButtons() {
  for (const auto& button : Buttons)
    if (engine::GameObject* slot = button.Get()) slot->SetActive(true);
}

}  // namespace game
