// The first castle battle's tutorial: swipe to the enemy castle and back, train two gold miners,
// train three soldiers, then give the attack order; arrows and a text panel show each step. A
// small state machine: each step stores its per-frame check, and a check that passes clears the
// hints and schedules the next step by name.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class TutorialController : public engine::Component {
 public:
  static constexpr int kGoldMinersToTrain = 2;
  static constexpr int kSoldiersToTrain = 3;

  // Authored.
  engine::Ref<engine::Text> _tutorialText;
  engine::Ref<engine::GameObject> _tutorialTextPanel;
  engine::Ref<engine::GameObject> _castleIcons, _arrowGoldMiner, _arrowSoldier, _arrowSwipeR, _arrowSwipeL,
      _arrowAttack;
  engine::Ref<engine::GameObject> _gameUI;       ///< the battle's controls
  engine::Ref<engine::GameObject> _unitActions;  ///< the unit-action buttons

  bool reachedEnemyCastle = false;

  /// Presses of the gold-miner (unit 0) and soldier (unit 1) buttons in the first mission; the
  /// player's army counts them.
  static inline int TrainedGoldMiners = 0;
  static inline int TrainedSoldiers = 0;

  /// The first mission: location index 0 of stored level 0 ("0_0").
  static bool IsFirstMission();

  /// Listener of the player's attack order: ends the tutorial while it waits for that order.
  void RecieveCommandAttack();

  // Steps, called by name.
  void HideGameUI();
  void StartSwipeStep();
  void StartGoldMinerStep();
  void StartSoldierStep();
  void ShowUnitActions();
  void StartAttackStep();

  // Per-frame checks.
  void IdleStep() {}
  void SwipeStep();
  void GoldMinerStep();
  void SoldierStep();
  void WaitForAttackCommand() {}

  using Step = void (TutorialController::*)();
  Step tutorialAction() const { return _tutorialAction; }

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(engine::Reflector<TutorialController>& r);

 private:
  void HideAllHints();
  void ShowTutorialText(const std::string& text);
  void HideTutorialText();
  void ResetTutorialAction();

  Step _tutorialAction = &TutorialController::IdleStep;
  bool listening_ = false;
};

}  // namespace game
