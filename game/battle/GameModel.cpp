/*
 * Implements the static battle model around three kinds of state: preferences that go straight to
 * the store, orders and battle events that call listeners, and lists of unit handles. A battle
 * begins with ResetBattleState, which works out the gold from the stored level and empties the
 * lists, so units have to register after it. From then on the register and unregister calls keep
 * the lists current, and PruneDestroyedUnits drops handles whose unit is gone. An order is written
 * to its field before its events are raised, so listeners can read it back.
 */
#include "game/battle/GameModel.h"

#include "engine/assets/Prefs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/BoolPrefs.h"

namespace game {

using engine::Prefs;
using engine::Ref;
using engine::Transform;

int GameModel::GetLevel() {
  // A stored level past what any player reaches (or written by something else) would overflow the
  // gold and unlock sums: it counts as missing.
  const int level = Prefs::GetInt(LEVEL, 1);
  // 0 is accepted as a real level: ComputeStartGold gives it 6 * 0 + 0 + 282 = 282 gold.
  if (level >= 0 && level <= kMaxLevel) return level;
  // The bad value stays in the store, so later calls fall back again until SetLevel writes a level
  // in range; LogOnce keeps those repeats out of the log.
  engine::Debug::LogOnce("GameModel.badLevel", "GameModel: stored LEVEL " + std::to_string(level) +
                                                   " is outside 0 to " + std::to_string(kMaxLevel) + "; using 1");
  return 1;
}
// Stores the number unchecked, since the range is applied on reading: after SetLevel(10000),
// GetLevel returns 1.
void GameModel::SetLevel(int level) { Prefs::SetInt(LEVEL, level); }
float GameModel::GetZoom() { return Prefs::GetFloat(ZOOM_VALUE, 0.5f); }
void GameModel::SetZoom(float zoom) { Prefs::SetFloat(ZOOM_VALUE, zoom); }
int GameModel::GetPlayerColor() { return Prefs::GetInt(PLAYER_COLOR, 0); }
void GameModel::SetPlayerColor(int color) { Prefs::SetInt(PLAYER_COLOR, color); }
bool GameModel::IsPlayerColorChosen() { return BoolPrefs::Get(PLAYER_COLOR_SET, false); }
void GameModel::SetPlayerColorChosen(bool chosen) { BoolPrefs::Set(PLAYER_COLOR_SET, chosen); }
bool GameModel::IsTutorialFinished() { return BoolPrefs::Get(TUTORIAL_FINISHED, false); }
void GameModel::SetTutorialFinished(bool finished) { BoolPrefs::Set(TUTORIAL_FINISHED, finished); }
bool GameModel::IsPlaceTutorialFinished() { return BoolPrefs::Get(PLACE_TUTORIAL_FINISHED, false); }
void GameModel::SetPlaceTutorialFinished(bool finished) { BoolPrefs::Set(PLACE_TUTORIAL_FINISHED, finished); }
// Defaults to true, unlike the other flags, so a store without this entry counts as a first
// launch.
bool GameModel::IsFirstLaunch() { return BoolPrefs::Get(FIRST_LAUNCH, true); }
void GameModel::SetFirstLaunch(bool first) { BoolPrefs::Set(FIRST_LAUNCH, first); }
void GameModel::SetFirstMissionPressed(bool pressed) { BoolPrefs::Set(FIRST_MISSION_PRESSED, pressed); }
// The tab number is joined to the key, which gives each tab its own entry: tab 3 is kept under
// TAB_SHOWN3.
bool GameModel::IsTabShown(int tab) { return BoolPrefs::Get(TAB_SHOWN + std::to_string(tab), false); }
void GameModel::SetTabShown(int tab) { BoolPrefs::Set(TAB_SHOWN + std::to_string(tab), true); }

namespace {
// Sets an army's order, then tells the order-changed listeners before the order's own.
void GiveOrder(ArmyCommand& order, ArmyCommand value, engine::Event& changed, engine::Event& ordered) {
  // The old value is not compared, so repeating an order raises both events again.
  order = value;
  changed.Raise();
  ordered.Raise();
}
}  // namespace

void GameModel::OrderPlayerAttack() {
  GiveOrder(playerCommand, ArmyCommand::Attack, onPlayerCommandChanged, onPlayerAttack);
}
void GameModel::OrderPlayerDefend() {
  GiveOrder(playerCommand, ArmyCommand::Defend, onPlayerCommandChanged, onPlayerDefend);
}
void GameModel::OrderEnemyAttack() { GiveOrder(enemyCommand, ArmyCommand::Attack, onEnemyCommandChanged, onEnemyAttack); }
void GameModel::OrderEnemyDefend() { GiveOrder(enemyCommand, ArmyCommand::Defend, onEnemyCommandChanged, onEnemyDefend); }

void GameModel::RaiseBattleWon() { onBattleWon.Raise(); }

// enemyCommand is not changed here, so handlers of the first event read the order that already
// stood.
void GameModel::RaiseBattleLost() {
  onEnemyCommandChanged.Raise();
  onBattleLost.Raise();
}

void GameModel::RaiseBattleVoid() { onBattleVoid.Raise(); }
void GameModel::RaiseBattleSceneStarted() { onBattleSceneStarted.Raise(); }
void GameModel::RaiseLocationPressed() { onLocationPressed.Raise(); }

// A deployed unit does not enter playerUnitObjects. UnregisterPlayerUnit takes it out of
// PlayerTroops and UnregisterDeployedUnit out of deployedUnits; its deployedUnitTargets entry
// stays until the object is gone and a prune runs, or the lists are replaced.
void GameModel::RegisterDeployedUnit(Transform* unit) {
  if (!unit) return;
  PlayerTroops.emplace_back(unit);
  deployedUnits.emplace_back(&unit->gameObject());
  deployedUnitTargets.emplace_back(&unit->gameObject());
}

void GameModel::RegisterPlayerUnit(Transform* unit) {
  if (!unit) return;
  PlayerTroops.emplace_back(unit);
  playerUnitObjects.emplace_back(&unit->gameObject());
}

void GameModel::RegisterEnemyTroop(Transform* unit) {
  if (!unit) return;
  enemyTroops.emplace_back(unit);
  enemyTroopObjects.emplace_back(&unit->gameObject());
}

void GameModel::RegisterCastleEnemy(Transform* unit) {
  if (unit) castleEnemyUnits.emplace_back(&unit->gameObject());
}

void GameModel::UnregisterPlayerUnit(Transform* unit) {
  if (!unit) return;
  engine::RemoveFirst(PlayerTroops, Ref<Transform>(unit));
  engine::RemoveFirst(playerUnitObjects, Ref<engine::GameObject>(&unit->gameObject()));
}

void GameModel::UnregisterEnemyTroop(Transform* unit) {
  if (!unit) return;
  engine::RemoveFirst(enemyTroops, Ref<Transform>(unit));
  engine::RemoveFirst(enemyTroopObjects, Ref<engine::GameObject>(&unit->gameObject()));
}

void GameModel::UnregisterDeployedUnit(Transform* unit) {
  if (unit) engine::RemoveFirst(deployedUnits, Ref<engine::GameObject>(&unit->gameObject()));
}

namespace {
template <class T>
void PruneMissing(std::vector<Ref<T>>& list) {
  // Walking from the back means an erase shifts only entries already checked. Testing i before
  // lowering it keeps the unsigned index from wrapping, also for an empty list.
  for (size_t i = list.size(); i-- > 0;)
    if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}
}  // namespace

void GameModel::PruneDestroyedUnits() {
  PruneMissing(enemyTroops);
  PruneMissing(enemyTroopObjects);
  PruneMissing(PlayerTroops);
  PruneMissing(deployedUnitTargets);
}

// Level 1 gets (6 + 0 + 282) / 2 = 144, level 10 gets 60 + 100 + 282 = 442, and level 11 jumps to
// 66 + 620 + 282 = 968.
void GameModel::ComputeStartGold() {
  const int level = GetLevel();
  // The cap limits only the 6 gold per level; the 20 per level below keeps growing. With a cap of
  // 55, level 60 gets 330 + 1600 + 282 = 2212.
  const int capped = level <= startGoldLevelCap ? level : startGoldLevelCap;
  int base = level < 11 ? 0 : 20 * level + 300;
  if (level >= 2) base += 100;
  gold = 6 * capped + base + 282;
  // Single precision, truncated toward zero, as the formula has always been computed.
  if (level == 1) gold = static_cast<int>(static_cast<float>(gold) * 0.5f);
}

void GameModel::ReplaceUnitLists() {
  // covers and coverObjects match entry for entry, so they have to be emptied together.
  covers = {};
  coverObjects = {};
  PlayerTroops = {};
  castleEnemyUnits = {};
  playerUnitObjects = {};
  deployedUnitTargets = {};
  enemyTroops = {};
  enemyTroopObjects = {};
  deployedUnits = {};
  vehicles = {};
}

void GameModel::ResetBattleState() {
  ComputeStartGold();
  playerCommand = ArmyCommand::Defend;
  battleStarted = false;
  // Levels 0 to 7 take 1 without using up a random draw; from level 8 the threshold is drawn from
  // the range 2 to 4.
  fewTroopsThreshold = GetLevel() > 7 ? engine::Random::Range(2, 4) : 1;
  veryFewTroopsThreshold = 2;
  ReplaceUnitLists();
}

// These literals repeat the initial values in the header, so a changed default or a new field has
// to be carried over here. Stored preferences are left alone: GetLevel returns the same level
// afterwards.
void GameModel::RestoreProcessStartState() {
  gold = 0;
  playerCommand = enemyCommand = ArmyCommand::Defend;
  // Handlers are dropped as well, so a component that outlives this call has to subscribe again to
  // be told anything.
  for (engine::Event* e : {&onPlayerCommandChanged, &onPlayerAttack, &onPlayerDefend, &onPlayerHalt,
                           &onEnemyCommandChanged, &onEnemyAttack, &onEnemyDefend, &onBattleLost, &onLocationPressed,
                           &onBattleWon, &onBattleVoid, &onBattleSceneStarted})
    e->Clear();
  ReplaceUnitLists();
  locationInfo.reset();
  enemyHouseSprite.clear();
  mapInitialized = false;
  selectedLocationIndex = 0;
  enemyColor = 0;
  currentBackgroundType = BackgroundType::DesertA;
  fewTroopsThreshold = 6;
  veryFewTroopsThreshold = 3;
  manyTroopsThreshold = 7;
  vehicleDeathEnabled = true;
  battleStarted = false;
  battleTimeScale = 1.5f;
  zoomUnlockLevel = 15;
  uiPanelColor = engine::Color::Cyan();
  unitSelectColor = engine::Color::Cyan();
  startGoldLevelCap = 55;
}

}  // namespace game
