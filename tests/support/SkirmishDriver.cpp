// The skirmish controller: reset, enlist both sides, order the attack, check for the end.
#include "support/SkirmishDriver.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/units/Character.h"

namespace testing_support {

using game::BaseCharacter;
using game::Character;
using game::GameModel;
using game::Manager;

void SkirmishDriver::Start() {
  GameModel::ResetBattleState();
  // The kill counter is not assumed to be zero here, so the end report subtracts this start value:
  // 5 at the start and 12 at the end are logged as 7.
  killsAtStart_ = Manager::enemiesKilled;
  // Soldiers start after this controller (scene order), so the enemy side is set before their start-up.
  Enlist(_playerArmy.Get(), false);
  Enlist(_enemyArmy.Get(), true);
  engine::Debug::Log("SKIRMISH START: " + std::to_string(GameModel::PlayerTroops.size()) + " player soldiers, " +
                     std::to_string(GameModel::enemyTroops.size()) + " enemy soldiers");
  // Both calls go by name, so the strings must match the names given to r.Method in Reflect. With
  // the default delays the attack is ordered after 1 second and the end checks run at 2, 4, 6
  // seconds and so on.
  Invoke("OrderAttack", _attackDelay);
  InvokeRepeating("CheckBattle", _checkInterval, _checkInterval);
}

// Only direct children with a BaseCharacter are enlisted. Others are skipped in silence, while a
// null army is logged and adds nobody.
void SkirmishDriver::Enlist(engine::GameObject* army, bool enemy) {
  if (!army) {
    engine::Debug::LogWarning(std::string("SkirmishDriver: no ") + (enemy ? "enemy" : "player") + " army set");
    return;
  }
  for (engine::Transform* child : army->transform().children()) {
    auto* soldier = child->gameObject().GetComponent<BaseCharacter>();
    if (!soldier) continue;
    if (enemy) {
      if (auto* c = dynamic_cast<Character*>(soldier)) c->SetIsEnemy();
      else soldier->SetIsEnemy();
      GameModel::RegisterEnemyTroop(child);
    } else {
      GameModel::RegisterDeployedUnit(child);
    }
  }
}

void SkirmishDriver::OrderAttack() {
  GameModel::battleStarted = true;
  GameModel::OrderPlayerAttack();
  GameModel::OrderEnemyAttack();
}

void SkirmishDriver::CheckBattle() {
  // CheckBattle is public, so a call after the end must not raise the result a second time.
  if (over_) return;
  GameModel::PruneDestroyedUnits();
  const bool enemyGone = GameModel::enemyTroops.empty();
  const bool playerGone = GameModel::PlayerTroops.empty();
  if (!enemyGone && !playerGone) return;
  over_ = true;
  // If both lists are empty at the same check, enemyGone decides and the player wins.
  playerWon_ = enemyGone;
  CancelInvoke("CheckBattle");
  engine::Debug::Log(std::string("SKIRMISH OVER: ") + (playerWon_ ? "player won" : "enemy won") +
                     " (enemies killed: " + std::to_string(Manager::enemiesKilled - killsAtStart_) +
                     ", player soldiers left: " + std::to_string(GameModel::PlayerTroops.size()) +
                     ", enemy soldiers left: " + std::to_string(GameModel::enemyTroops.size()) + ", at " +
                     std::to_string(static_cast<int>(engine::Time::timeSinceLevelLoad())) + " s)");
  // The result is raised last, once over_ and playerWon_ are set, so a listener that asks the
  // driver gets the final answer.
  if (playerWon_) GameModel::RaiseBattleWon();
  else GameModel::RaiseBattleLost();
}

void SkirmishDriver::Reflect(engine::Reflector<SkirmishDriver>& r) {
  r.Live("over_", &SkirmishDriver::over_)
      .Live("playerWon_", &SkirmishDriver::playerWon_)
      .Live("killsAtStart_", &SkirmishDriver::killsAtStart_);
  r.Field("_playerArmy", &SkirmishDriver::_playerArmy)
      .Field("_enemyArmy", &SkirmishDriver::_enemyArmy)
      .Field("_attackDelay", &SkirmishDriver::_attackDelay)
      .Field("_checkInterval", &SkirmishDriver::_checkInterval);
  r.Method("OrderAttack", &SkirmishDriver::OrderAttack).Method("CheckBattle", &SkirmishDriver::CheckBattle);
}

}  // namespace testing_support
