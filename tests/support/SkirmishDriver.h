// The controller of the skirmish scenes the tests play (tests/assets/scenes): two armies of soldiers
// placed in the scene. It prepares the battle as the army battle would, orders both sides to attack
// and reports the end. Test programs that load those scenes register it (support/TestSceneTypes.h).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

class SkirmishDriver : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _playerArmy;  ///< its children are the player's soldiers
  engine::Ref<engine::GameObject> _enemyArmy;   ///< its children are the enemy's soldiers
  float _attackDelay = 1;                       ///< seconds from start to the attack orders
  float _checkInterval = 2;                     ///< seconds between two end checks

  bool over() const { return over_; }
  bool playerWon() const { return playerWon_; }

  void Start() override;
  void OrderAttack();
  void CheckBattle();

  static void Reflect(engine::Reflector<SkirmishDriver>& r);

 private:
  void Enlist(engine::GameObject* army, bool enemy);
  bool over_ = false;
  bool playerWon_ = false;
  int killsAtStart_ = 0;
};

}  // namespace testing_support
