// The repair sphere's release, search and healing.
#include "game/units/RepairSphere.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

namespace {
// Heals the sphere's own side once the enemy army's attack order has come. While enabled, the
// sphere listens for that order, which detaches it and starts a repeating search. The search
// writes currentTarget and targetCharacter, and Update moves the sphere over that target and
// spends healCharge on restoring its health. Adding and removing the listener both build the
// handler here, so the two name the same object and method.
GameEvent AttackHandler(RepairSphere* self) { return engine::EventHandler::Of(self, &RepairSphere::RecieveCommandAttack); }
}  // namespace

void RepairSphere::OnEnable() { GameModel::AddEnemyAttackListener(AttackHandler(this)); }
void RepairSphere::OnDisable() { GameModel::RemoveEnemyAttackListener(AttackHandler(this)); }

void RepairSphere::RecieveCommandAttack() {
  transform().SetParent(nullptr);
  // The method is named by a string, so a rename must be made here and in Reflect as well.
  // Searches fall 1, 10 and 19 s after the order, and so on.
  InvokeRepeating("findCurrentOpponentMedic", kFirstSearch, kSearchInterval);
}

void RepairSphere::findCurrentOpponentMedic() {
  enemies = _isEnemy ? GameModel::deployedUnits : GameModel::enemyTroopObjects;
  const UnitObjectList& own = _isEnemy ? GameModel::enemyTroopObjects : GameModel::deployedUnits;
  const engine::Vector3 here = transform().position();
  const engine::GameObject* owner = Owner.Get();
  float shortest = std::numeric_limits<float>::infinity();
  for (const auto& entry : own) {
    engine::GameObject* unit = entry.Get();
    // The sphere itself and the medic that carries it are never chosen.
    if (!unit || unit == &gameObject() || unit == owner) continue;
    BaseCharacter* body = unit->GetComponent<BaseCharacter>();
    if (!body || body->IsRepair) continue;
    const float d = engine::math::Distance(unit->transform().position(), here);
    if (!(d < shortest)) continue;
    shortest = d;
    // Written only when a candidate is found, so a search that finds none leaves the previous
    // target in place.
    currentTarget = &unit->transform();
    currentTargetDistance = d;
    targetCharacter = body;
  }
}

void RepairSphere::Update() {
  if (!Owner.Get() || healCharge < 0) world().Destroy(&gameObject());
  // Until the first search finds a unit there is no target, and the sphere neither moves nor heals
  // by itself.
  if (!(healCharge > 0) || !currentTarget.Get()) return;
  const BaseCharacter* body = targetCharacter.Get();
  if (body && body->IsTank) HoverAndHeal(kTankHeight, kTankScale, false);
  else HoverAndHeal(kUnitHeight, kUnitScale, true);
}

void RepairSphere::HoverAndHeal(float height, float scale, bool scaleFirst) {
  const float dt = engine::Time::deltaTime();
  auto grow = [&] {
    engine::Vector3 s = transform().localScale();
    // Growing from 1 to 4 on each axis is a vector distance of about 5.2, which takes about 0.52 s
    // at speed 10.
    transform().SetLocalScale(engine::math::MoveTowards(s, engine::Vector3(scale), kSpeed * dt));
  };
  if (scaleFirst) grow();
  // The target is used without a check because Update has just made sure that it exists.
  const engine::Vector3 aim = currentTarget.Get()->position() + engine::Vector3(0, height, 0);
  transform().SetPosition(engine::math::MoveTowards(transform().position(), aim, kSpeed * dt));
  if (engine::math::Distance(transform().position(), aim) < kContact) {
    if (BaseCharacter* body = targetCharacter.Get()) {
      body->RestoreHealth();
      // A full charge of 1 lasts 1 / 0.01 = 100 s of contact.
      healCharge -= kChargePerSecond * dt;
    }
  }
  if (!scaleFirst) grow();
}

void RepairSphere::Reflect(engine::Reflector<RepairSphere>& r) {
  r.Live("currentTarget", &RepairSphere::currentTarget)
      .Live("enemies", &RepairSphere::enemies)
      .Live("currentTargetDistance", &RepairSphere::currentTargetDistance)
      .Live("targetCharacter", &RepairSphere::targetCharacter)
      .Live("healCharge", &RepairSphere::healCharge);
  r.Field("_isEnemy", &RepairSphere::_isEnemy)
      .Field("Owner", &RepairSphere::Owner)
      .Method("RecieveCommandAttack", &RepairSphere::RecieveCommandAttack)
      .Method("findCurrentOpponentMedic", &RepairSphere::findCurrentOpponentMedic);
}

}  // namespace game
