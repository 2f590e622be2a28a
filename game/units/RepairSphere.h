// The healing sphere a medic carries: it waits on the medic until the enemy army's attack order,
// then leaves it, looks every 9 s for the nearest unit of its own side and hovers over it,
// restoring its lives while close, until its charge is spent or the medic is gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/GameModel.h"
#include "game/units/BaseCharacter.h"

namespace game {

class RepairSphere : public engine::Component {
 public:
  static constexpr float kFirstSearch = 1;        ///< seconds from the order to the first search
  static constexpr float kSearchInterval = 9;     ///< seconds between searches
  static constexpr float kSpeed = 10;             ///< units per second, and scale units per second
  static constexpr float kContact = 1;            ///< this near to the aim point it heals
  static constexpr float kChargePerSecond = 0.01f;  ///< charge spent per second of contact
  static constexpr float kTankHeight = 8, kUnitHeight = 2;  ///< hover height over the target
  static constexpr float kTankScale = 4, kUnitScale = 1;

  bool _isEnemy = false;
  engine::Ref<engine::GameObject> Owner;  ///< the medic that carries it
  engine::Ref<engine::Transform> currentTarget;
  UnitObjectList enemies;  ///< the opposing side's list, as of the last search
  float currentTargetDistance = 0;
  engine::Ref<BaseCharacter> targetCharacter;
  float healCharge = 1;

  bool IsEnemy() const { return _isEnemy; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// The enemy army's attack order: the sphere leaves the medic and starts searching.
  void RecieveCommandAttack();
  /// The nearest unit of the sphere's own side, wounded or not, that spheres may work on.
  void findCurrentOpponentMedic();

  static void Reflect(engine::Reflector<RepairSphere>& r);

 private:
  void HoverAndHeal(float height, float scale, bool scaleFirst);
};

}  // namespace game
