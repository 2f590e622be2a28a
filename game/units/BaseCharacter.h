// The base of every fighting unit: lives, side flags, unit kind, vehicle flag and size, the
// navigation agent, the current target and the four target searches over the game model's lists.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/battle/GameModel.h"
#include "game/battle/UnitType.h"

namespace game {

class BaseCharacter : public engine::Component {
 public:
  game::UnitType UnitType = game::UnitType::Random;  ///< attackers look their damage factor up by it
  float lives = 0;                                   ///< current health
  bool _grenadeDeath = false;                        ///< a grenade brought lives below 1
  float startLives = 0;                              ///< lives when the unit started
  bool IsAttacking = false;                          ///< an attack animation runs
  engine::Ref<engine::NavMeshAgent> agent;
  /// The opposing side's list the last search used; null before the first search.
  const UnitObjectList* enemies = nullptr;
  engine::Ref<engine::GameObject> health;          ///< child "Health"
  engine::Ref<engine::GameObject> healthbar;       ///< child "Healthbar" of "Health", a slider
  engine::Ref<engine::GameObject> selectedObject;  ///< child "selected object"
  bool _isEnemy = false;
  bool _isAlly = false;
  engine::Ref<engine::Transform> currentTarget;
  engine::Ref<engine::Transform> currentTargetTankNear;  ///< nearest opponent nearer than 15
  engine::Ref<engine::Transform> currentTargetTankFar;   ///< nearest opponent farther than 15
  bool IsTank = false;
  bool IsRepair = false;  ///< repair spheres skip this unit
  float TankSize = 6;     ///< vehicle radius, subtracted by soldiers aiming at it
  float currentTargetDistance = 0;
  float currentCoverDistance = 0;

  // Hooks through which each unit kind takes over; the base's bodies do nothing.
  virtual void OnDisableBaseCharacter() {}
  virtual void OnStart() {}
  virtual void RecieveCommandAttack() {}
  virtual void OnRecieveDamage() {}
  virtual void OnEnableBaseCharacter() {}
  virtual void SetNewOpponent(engine::Transform* target) { (void)target; }
  virtual void OnUpdate() {}
  virtual void StartIdleAnimationAction() {}

  void Damage(float amount);
  /// As Damage, and marks a grenade death when lives fall below 1.
  void GrenadeDamage(float amount);
  /// One healing step of a repair sphere: lives grow by a draw in [lives, startLives] plus 10,
  /// capped at startLives.
  void RestoreHealth();

  bool IsEnemy() const { return _isEnemy; }
  bool IsAlly() const { return _isAlly; }
  void SetIsEnemy() { _isEnemy = true; }
  void SetIsAlly() { _isAlly = true; }

  /// The opposing side's list: deployed units for an enemy unit, enemy troops otherwise.
  const UnitObjectList& OpposingList() const;

  /// Nearest opponent; a target within 2 is kept (close combat does not switch).
  void findCurrentOpponent();
  /// Nearest opponents nearer and farther than 15, for vehicles.
  void findCurrentOpponentTank();
  /// Nearest wounded friend that is not a vehicle, else a living earlier target, else the nearest opponent.
  void findCurrentOpponentMedic();
  /// Nearest damaged friendly vehicle, else a living earlier target, else the nearest opponent.
  void findCurrentOpponentEngie();

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::Reflector<BaseCharacter>& r);

 protected:
  float DistanceTo(const engine::Transform& other) const;

 private:
  void NearestOpponentPass(const UnitObjectList& list);
  // The walks over a whole list that the unit grid's searches stand for (UnitGrid::linearScan).
  void NearestOpponentScan(const UnitObjectList& list);
  void TankBandsScan(const UnitObjectList& list);
  void FriendFirstPass(const UnitObjectList& friends, bool wantVehicles);
};

}  // namespace game
