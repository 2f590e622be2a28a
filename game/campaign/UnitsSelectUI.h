// The army battle's unit-selection panel: locks unit buttons by the player's level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class UnitsSelectUI : public engine::Component {
 public:
  static inline engine::Ref<UnitsSelectUI> Instance;
  /// Buttons from this index on stay hidden up to this level, whatever their unlock levels.
  static constexpr int kLateButtonsFirst = 8;
  static constexpr int kLateButtonsLast = 9;
  static constexpr int kLateButtonsLevel = 9;

  std::vector<engine::Ref<engine::GameObject>> _unitsSelect;   ///< the selection panels
  std::vector<engine::Ref<engine::GameObject>> _unitsButtons;  ///< unit buttons, with ButtonSelectCharacter
  std::string _lockedSprite;                                   ///< shown on a locked button
  std::vector<int> _unitUnlockLevel;                           ///< level from which button i is open

  void DisableAllSelectUI();

  void Start() override;
  static void Reflect(engine::Reflector<UnitsSelectUI>& r);
};

}  // namespace game
