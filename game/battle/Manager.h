// The castle battle, scene "CastleBattle": builds the battlefield and both castles from the current
// location record, trickles gold in, shows both sides' castle strength, counts the battle time,
// decides the one outcome (the player's castles down, or the mission met), shows its panel, and
// after a victory stores the location's star and returns to the map or the outro. Its statics are
// shared by the player's army, the units, the castles, the touch panel and the network battle.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/LocationInfo.h"

namespace game {

class Manager : public engine::Component {
 public:
  static constexpr const char* kSceneName = "CastleBattle";
  static constexpr const char* kMapScene = "Map";
  static constexpr const char* kOutroScene = "Outro0";
  static constexpr const char* kBackgroundPrefix = "Backgrounds/Background";
  static constexpr const char* kEnemyCastlePrefix = "EnemyCastles/EnemyCastle";
  static constexpr const char* kPlayerCastlePrefix = "PlayerCastles/PlayerCastle";
  static constexpr float kFirstGoldIncome = 30;   ///< seconds from the manager's creation
  static constexpr int kIncomeMin = 5, kIncomeMax = 9;        ///< gold per income, both ends possible
  static constexpr int kIncomeGapMin = 5, kIncomeGapMax = 10;  ///< whole seconds between incomes
  static constexpr float kVictoryRoutineDelay = 1.4f;
  static constexpr float kLostReturnDelay = 3;
  static constexpr float kVictoryReturnDelay = 4;

  /// The current manager, set when it starts.
  static inline engine::Ref<Manager> Instance;
  /// The player's castles are down, or the player surrendered. Kept across scene loads.
  static inline bool gameOver = false;
  /// The mission is won. Kept across scene loads.
  static inline bool victory = false;
  /// Enemy units killed; every castle battle starts it at 0.
  static inline int enemiesKilled = 0;
  /// The start panel ("Start panel").
  static inline engine::Ref<engine::GameObject> StartMenu;
  /// The settings screen's menu object, pointed here by the settings screen when it starts; while
  /// it shows, the minimap and the touch panel's buttons hide. Missing counts as not showing.
  static inline engine::Ref<engine::GameObject> SettingsMenu;

  // Authored: the mission and the look.
  bool destroyCastle = false;  ///< mission: destroy the enemy castle
  int killEnemies = 0;         ///< mission: enemies to kill; <= 0 for no kill goal
  int timeSeconds = 0;         ///< mission: seconds to hold out; <= 0 for no time goal
  float fadespeed = 1;         ///< alpha the start panel loses per second while it fades
  engine::Ref<engine::GameObject> Minimap;

  /// The record a battle plays when no location was chosen; it is never stored as completed.
  static const std::shared_ptr<LocationInfo>& DefaultLocation();
  /// The mission line written into "Mission text".
  static std::string MissionText(bool destroyCastle, int killEnemies, int timeSeconds);
  /// Whether the mission is met (the victory rules in order; the first that applies decides).
  static bool MissionMet(bool destroyCastle, int killEnemies, int timeSeconds, float enemyStrength, int kills,
                         float battleSeconds);
  /// The scene a victory leaves for: the outro after a late location of the last zone, else the map.
  static const char* SceneAfterVictory(int selectedLocationIndex, int storedLevel);

  // Button handlers.
  void openMissionPanel();
  void showHideUnits();
  void showHideMinimap();
  void surrender();
  void startGame();
  void LoadOutro();
  void endGame();

  // Timed calls by name.
  void VictoryRoutine();
  void LoadMap();

  float playerStrength() const { return playerCastleStrength_; }
  float enemyStrength() const { return enemyCastleStrength_; }
  float battleSeconds() const { return battleSeconds_; }
  float goldDripTimer() const { return goldDripTimer_; }
  bool minimapShown() const { return minimapShown_; }
  /// Gold the incomes have brought in this battle.
  int goldEarned() const { return goldEarned_; }

  /// Puts every static back to its process-start value (for test fixtures).
  static void ResetStatics() {
    ResetWorldStatics();
    ResetProcessStatics();
  }
  /// The handles into one world's scene.
  static void ResetWorldStatics() {
    Instance = nullptr;
    StartMenu = nullptr;
    SettingsMenu = nullptr;
  }
  /// The outcome flags and the kill count, which live for the whole process.
  static void ResetProcessStatics() {
    gameOver = false;
    victory = false;
    enemiesKilled = 0;
  }

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<Manager>& r);

 private:
  enum class Outcome { Undecided, Lost, Won };

  void ShowOfferedUnitButtons();
  void ReadStrengths();
  void GoldIncome(float dt);
  void DecideOutcome();
  void ShowOutcomePanels();
  void FadeStartPanel(float dt);
  void UpdateMinimap();
  void UpdateUnitsLabel();
  bool FirstTutorialMission() const;

  float playerCastleStrength_ = 0, enemyCastleStrength_ = 0;
  float playerCastleMaxStrength_ = 0, enemyCastleMaxStrength_ = 0;
  float battleSeconds_ = 0;
  float goldDripTimer_ = kFirstGoldIncome;
  float alpha_ = 1;
  bool fading_ = false;
  bool fadeFinished_ = false;
  bool victoryHandled_ = false;
  bool minimapShown_ = false;
  int goldEarned_ = 0;
  Outcome outcome_ = Outcome::Undecided;
  std::shared_ptr<LocationInfo> location_;

  engine::Ref<engine::GameObject> characterPanel_, showHideUnits_, showHideMinimap_, unitsLabel_;
  engine::Ref<engine::Text> playerStrengthText_, enemyStrengthText_;
  engine::Ref<engine::Image> playerStrengthBar_, enemyStrengthBar_, startPanelImage_;
  engine::Ref<engine::GameObject> startPanel_, gameOverPanel_, victoryPanel_, gamePanel_, missionPanel_;
  engine::Ref<engine::Text> missionText_;
};

}  // namespace game
