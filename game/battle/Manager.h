// The castle battle manager: its statics, shared by the player's army, the units, the touch panel
// and the network battle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class Manager : public engine::Component {
 public:
  /// The current manager, set when it starts.
  static inline engine::Ref<Manager> Instance;
  /// The player's castles are down, or the player surrendered. Kept across scene loads.
  static inline bool gameOver = false;
  /// The mission is won. Kept across scene loads.
  static inline bool victory = false;
  /// Enemy units killed since the process started; the game never resets it.
  static inline int enemiesKilled = 0;
  /// The start panel ("Start panel").
  static inline engine::Ref<engine::GameObject> StartMenu;

  /// Puts every static back to its process-start value (for test fixtures).
  static void ResetStatics() {
    Instance = nullptr;
    gameOver = false;
    victory = false;
    enemiesKilled = 0;
    StartMenu = nullptr;
  }
};

}  // namespace game
