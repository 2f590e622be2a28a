// The game's shared state and event hub: gold, both armies' orders, the battle events, the unit
// lists, battle flags and tuning numbers, the current location, and the stored-preference
// accessors. All static; it lives for the whole process and survives scene changes.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/battle/ArmyCommand.h"
#include "game/battle/BackgroundType.h"
#include "game/battle/LocationInfo.h"

namespace game {

class CrouchCover;

/// A parameterless handler: an owner component and a method (EventHandler::Of), or a key and a
/// function (EventHandler::Keyed).
using GameEvent = engine::EventHandler;

using UnitList = std::vector<engine::Ref<engine::Transform>>;
using UnitObjectList = std::vector<engine::Ref<engine::GameObject>>;

class GameModel {
 public:
  // Stored-preference keys.
  static constexpr const char* LEVEL = "LEVEL";
  static constexpr const char* ZOOM_VALUE = "ZOOM_VALUE";
  static constexpr const char* PLAYER_COLOR = "PLAYER_COLOR";
  static constexpr const char* PLAYER_COLOR_SET = "PLAYER_COLOR_SET";
  static constexpr const char* TUTORIAL_FINISHED = "TUTORIAL_FINISHEDA";
  static constexpr const char* PLACE_TUTORIAL_FINISHED = "PLACE_TUTORIAL_FINISHED";
  static constexpr const char* FIRST_LAUNCH = "FIRST_LAUNCH";
  static constexpr const char* FIRST_MISSION_PRESSED = "FIRST_MISSION_PRESSED";
  static constexpr const char* TAB_SHOWN = "TAB_SHOWN";

  static inline int gold = 0;
  static inline ArmyCommand playerCommand = ArmyCommand::Defend;
  static inline ArmyCommand enemyCommand = ArmyCommand::Defend;

  static inline engine::Event onPlayerCommandChanged;
  static inline engine::Event onPlayerAttack;
  static inline engine::Event onPlayerDefend;
  static inline engine::Event onPlayerHalt;
  static inline engine::Event onEnemyCommandChanged;
  static inline engine::Event onEnemyAttack;
  static inline engine::Event onEnemyDefend;
  static inline engine::Event onBattleLost;
  static inline engine::Event onLocationPressed;
  static inline engine::Event onBattleWon;
  /// The battle ended without an enemy ever taking the field: neither won nor lost.
  static inline engine::Event onBattleVoid;
  static inline engine::Event onBattleSceneStarted;

  // The unit lists exist, empty, from process start; ResetBattleState replaces each with a new
  // empty one. Entries are handles: a destroyed unit reads as missing.
  static inline std::vector<engine::Ref<CrouchCover>> covers;  ///< set-up cover points
  static inline UnitObjectList coverObjects;                    ///< their objects, entry for entry
  static inline UnitList PlayerTroops;
  static inline UnitObjectList castleEnemyUnits;
  static inline UnitObjectList playerUnitObjects;
  static inline UnitObjectList deployedUnitTargets;
  static inline UnitList enemyTroops;
  static inline UnitObjectList enemyTroopObjects;
  static inline UnitObjectList deployedUnits;
  static inline UnitObjectList vehicles;

  static inline std::shared_ptr<LocationInfo> locationInfo;
  static inline std::string enemyHouseSprite;  ///< sprite name; empty for none
  static inline bool mapInitialized = false;
  static inline int selectedLocationIndex = 0;
  static inline int enemyColor = 0;
  static inline BackgroundType currentBackgroundType = BackgroundType::DesertA;
  static inline int fewTroopsThreshold = 6;
  static inline int veryFewTroopsThreshold = 3;
  static inline int manyTroopsThreshold = 7;
  static inline bool vehicleDeathEnabled = true;
  static inline bool battleStarted = false;
  static inline float battleTimeScale = 1.5f;
  static inline int zoomUnlockLevel = 15;
  static inline engine::Color uiPanelColor = engine::Color::Cyan();
  static inline engine::Color unitSelectColor = engine::Color::Cyan();
  static inline int startGoldLevelCap = 55;

  // Stored preferences; every call reads or writes the store at once.
  /// The stored level, 0 to kMaxLevel; anything else stored counts as missing (1).
  static int GetLevel();
  static constexpr int kMaxLevel = 9999;
  static void SetLevel(int level);
  /// The level troops and tabs open at: the stored level, where a stored 0 (the campaign map's
  /// first zone) opens what level 1 opens.
  static int UnlockLevel() { return std::max(GetLevel(), 1); }
  static float GetZoom();
  static void SetZoom(float zoom);
  static int GetPlayerColor();
  static void SetPlayerColor(int color);
  static bool IsPlayerColorChosen();
  static void SetPlayerColorChosen(bool chosen);
  static bool IsTutorialFinished();
  static void SetTutorialFinished(bool finished);
  static bool IsPlaceTutorialFinished();
  static void SetPlaceTutorialFinished(bool finished);
  static bool IsFirstLaunch();
  static void SetFirstLaunch(bool first);
  static void SetFirstMissionPressed(bool pressed);
  static bool IsTabShown(int tab);
  static void SetTabShown(int tab);

  // Orders.
  static void OrderPlayerAttack();
  static void OrderPlayerDefend();
  static void OrderEnemyAttack();
  static void OrderEnemyDefend();

  // Battle events.
  static void RaiseBattleWon();
  static void RaiseBattleLost();
  static void RaiseBattleVoid();
  static void RaiseBattleSceneStarted();
  static void RaiseLocationPressed();

  static void AddPlayerCommandChangedListener(const GameEvent& e) { onPlayerCommandChanged.Add(e); }
  static void RemovePlayerCommandChangedListener(const GameEvent& e) { onPlayerCommandChanged.Remove(e); }
  static void AddPlayerAttackListener(const GameEvent& e) { onPlayerAttack.Add(e); }
  static void RemovePlayerAttackListener(const GameEvent& e) { onPlayerAttack.Remove(e); }
  static void AddPlayerDefendListener(const GameEvent& e) { onPlayerDefend.Add(e); }
  static void AddPlayerHaltListener(const GameEvent& e) { onPlayerHalt.Add(e); }
  static void RemovePlayerHaltListener(const GameEvent& e) { onPlayerHalt.Remove(e); }
  static void AddEnemyAttackListener(const GameEvent& e) { onEnemyAttack.Add(e); }
  static void RemoveEnemyAttackListener(const GameEvent& e) { onEnemyAttack.Remove(e); }
  static void AddEnemyDefendListener(const GameEvent& e) { onEnemyDefend.Add(e); }
  static void AddBattleLostListener(const GameEvent& e) { onBattleLost.Add(e); }
  static void RemoveBattleLostListener(const GameEvent& e) { onBattleLost.Remove(e); }
  static void AddBattleWonListener(const GameEvent& e) { onBattleWon.Add(e); }
  static void RemoveBattleWonListener(const GameEvent& e) { onBattleWon.Remove(e); }
  static void AddLocationPressedListener(const GameEvent& e) { onLocationPressed.Add(e); }
  static void RemoveLocationPressedListener(const GameEvent& e) { onLocationPressed.Remove(e); }
  static void AddBattleSceneStartedListener(const GameEvent& e) { onBattleSceneStarted.Add(e); }
  static void RemoveBattleSceneStartedListener(const GameEvent& e) { onBattleSceneStarted.Remove(e); }

  // Unit lists. Each takes the unit's transform; the object lists keep its scene object. A null
  // unit is ignored. Removal takes out the first equal entry; a missing one changes nothing.
  static void RegisterDeployedUnit(engine::Transform* unit);
  static void RegisterPlayerUnit(engine::Transform* unit);
  static void RegisterEnemyTroop(engine::Transform* unit);
  static void RegisterCastleEnemy(engine::Transform* unit);
  static void UnregisterPlayerUnit(engine::Transform* unit);
  static void UnregisterEnemyTroop(engine::Transform* unit);
  static void UnregisterDeployedUnit(engine::Transform* unit);
  /// Drops missing entries from enemyTroops, enemyTroopObjects, PlayerTroops and deployedUnitTargets.
  static void PruneDestroyedUnits();

  /// Start of every army battle: gold, the player's order (no event), the battle flag, the
  /// army-size thresholds, and fresh unit lists.
  static void ResetBattleState();
  static void ComputeStartGold();

  /// Puts every field back to its process-start value and empties every event; for a fresh battle
  /// in the same process (tests, the battle report).
  static void RestoreProcessStartState();

 private:
  static void ReplaceUnitLists();
};

}  // namespace game
