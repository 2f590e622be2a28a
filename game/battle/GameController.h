// The army battle, scene "Game": resets the game model when the scene starts, starts the battle
// when play is pressed (the level's enemy army, then both attack orders), checks every 2 s for
// victory or defeat, stores the next level on a victory and reloads; and serves the pause,
// resume, reload, restart, win and cool-view buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/battle/Inertia.h"
#include "game/battle/MoveCamera.h"

namespace game {

class GameController : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Game";
  static constexpr const char* kColorSelectScene = "ColorSelect";
  static constexpr const char* kLoadingScene = "Empty";
  static constexpr const char* kEnemyArmyPrefix = "EnemyArmies/EnemyArmyLevel";
  static constexpr float kCheckInterval = 2;       ///< seconds of scaled time between outcome checks
  static constexpr float kAttackDelay = 0.22f;     ///< from play to both attack orders
  static constexpr float kPruneFirst = 3;          ///< first prune of the unit lists
  static constexpr float kPruneInterval = 6.44f;   ///< then every this many seconds
  static constexpr int kCoolViewMinDelay = 24;     ///< whole seconds, both ends possible
  static constexpr int kCoolViewMaxDelay = 49;

  static inline engine::Ref<GameController> Instance;
  /// "Start App" has been sent in this process.
  static inline bool appStartLogged = false;

  engine::Ref<Inertia> _inertia;
  engine::Ref<MoveCamera> _moveCamera;
  engine::Ref<engine::GameObject> _camera360;
  engine::Ref<engine::GameObject> _cameraCoolView;
  engine::Ref<engine::GameObject> _cameraCoolView2;

  /// The enemy army template of a stored level; above 23 one of 24 to 28, drawn (one value per step).
  static int ArmyLevel(int storedLevel);

  // Button handlers.
  void OnBattlePlay();
  void OnButtonPause();
  void OnButtonResume();
  void OnButtonReload();
  void OnRestart();
  void OnButtonWin();
  void OnPressCoolViewButton();
  void ClearPlayerCharacters();

  // Timed calls by name.
  void PlayVictorySound();
  void SetVictoryUI();
  void SetYouLostUI();
  void ReloadLevel();
  void StartAttack();
  void EnableCoolViewButton();
  void PruneDestroyedUnits();

  enum class Step { GoldDisplay, VictoryCheck, Idle };
  Step step() const;
  bool forcedWin() const { return forcedWin_; }

  static void ResetStatics() {
    Instance = nullptr;
    appStartLogged = false;
  }

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<GameController>& r);

 private:
  void GoldDisplayStep();
  void VictoryCheckStep();
  void IdleStep() {}
  void SetVictory();
  void SetYouLost();
  void SetNoEnemy();
  void SetCameraControls(bool enabled);

  void (GameController::*currentStep_)() = &GameController::IdleStep;
  float checkTimer_ = 0;
  bool forcedWin_ = false;
  bool enemySeen_ = false;  ///< an enemy has been on the field since play
};

}  // namespace game
