// The army battle's HUD: its panels, black and white overlays, cool-view button, mission number and
// gold readout. The army battle controller switches the panels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class GameUI : public engine::Component {
 public:
  static inline engine::Ref<GameUI> Instance;
  /// Seconds after a resume before the cool-view button shows: a whole number in this range, both ends.
  static constexpr int kCoolViewMinDelay = 10;
  static constexpr int kCoolViewMaxDelay = 59;

  engine::Ref<engine::GameObject> _gameUI;     ///< shown before play (placing troops)
  engine::Ref<engine::GameObject> _battleUI;   ///< shown during the battle
  engine::Ref<engine::GameObject> _pauseUI;
  engine::Ref<engine::GameObject> _victoryUI;
  engine::Ref<engine::GameObject> _youLostUI;
  engine::Ref<engine::Text> _goldText;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::GameObject> _blackLoadingOverlay;  ///< while the scene starts and before a restart
  engine::Ref<engine::GameObject> _blackLoadingTemp;     ///< when play is pressed
  engine::Ref<engine::GameObject> _whiteFadeIn;
  engine::Ref<engine::GameObject> _zoomScrollBar;
  engine::Ref<engine::GameObject> _buttonCoolView;

  /// Gold as the player sees it: 3.7 times the gold held, truncated toward zero.
  static int DisplayedGold(int gold);

  void SetBattleUI();
  void SetPausedUI();
  void SetVictoryUI();
  void SetYouLostUI();
  void SetBlackOverlay();
  void SetBlackLoadingTemp();
  void EnableCoolViewButton();
  void DisableCoolViewButton();
  void UpdateGold();

  void Start() override;
  static void Reflect(engine::Reflector<GameUI>& r);

 private:
  void HidePlayPanels();
};

}  // namespace game
