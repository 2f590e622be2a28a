// The grid of formation slots of an army battle: built 0.15 s after start, hidden when play is
// pressed, made free again when the placed troops are cleared.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/battle/CharacterManager.h"

namespace game {

class FormationButtonsVisuals : public engine::Component {
 public:
  static constexpr const char* kSlotTemplate = "Game/FormationButton";

  engine::Ref<CharacterManager> _characterManager;
  /// Every slot created, in creation order; entries may be destroyed and are then skipped.
  std::vector<engine::Ref<engine::GameObject>> Buttons;
  int columns = 30;
  int rows = 20;
  int spacing = 12;  ///< world units between neighbouring slots (x for columns, z for rows)

  /// The grid of the current scene, from the moment it is built; never cleared.
  static inline engine::Ref<FormationButtonsVisuals> Instance;

  /// Asks the player's army to place its selected troop on `slot`.
  void OnPressButton(engine::Transform* slot);
  /// Deactivates the grid object, hiding every slot at once.
  void HideButtons();
  /// Activates every slot that still exists (not the grid itself).
  void RestartButtons();
  /// Builds the grid: columns -columns/2 .. columns/2-1, rows likewise.
  void CreateButtons();
  void CreateButton(int column, int row);

  void Start() override;
  static void Reflect(engine::Reflector<FormationButtonsVisuals>& r);
};

}  // namespace game
