// The humvee's differences from the tank.
#include "game/vehicles/TankCharacterHumvee.h"

#include "engine/core/Log.h"
#include "game/battle/ResourceSpawner.h"
#include "game/units/GrenadeGroup.h"

namespace game {

// Sets the humvee's rules and replaces the whole shot, not just FireAt, so Fire itself handles the
// flash, turret animation, cooldown and streak. The turret animation and wheels are switched off
// at the start; each shot then plays the animation anew. Rules are built once and shared by all
// humvees.
const VehicleRules& TankCharacterHumvee::Rules() const {
  static const VehicleRules rules = [] {
    VehicleRules r;
    r.startLogLine = nullptr;
    r.attacksIfBattleStarted = false;  // after play it drives once its agent is back
    r.offMeshStart = OffMeshStart::QuietDeathSoon;
    r.hasIgnoreFlag = false;
    r.crush = CrushRule::Ram;
    r.deathNeedsPermission = true;
    return r;
  }();
  return rules;
}

void TankCharacterHumvee::OnKindStart() {
  // Stopped here so that the turret does not move before the first shot.
  if (engine::Animation* anim = _turretAnimator.Get()) anim->Stop();
  SetWheelsSpinning(false);
}

void TankCharacterHumvee::SetTreadScrolling(bool on) { SetScrolling(_scrollingUVsA, _scrollingUVsB, on); }

void TankCharacterHumvee::SetWheelsSpinning(bool on) {
  if (TankRotatingWheels* wheels = _tankRotatingWheels.Get()) wheels->SetEnabled(on);
}

void TankCharacterHumvee::Fire() {
  PlayMuzzle();
  if (engine::Animation* anim = _turretAnimator.Get()) anim->Play();
  // The cooldown restarts before the target check, so a shot without a target still flashes and
  // uses up its turn.
  attackCooldownTimer = 0;
  shootingDuration = DrawShootingDuration();
  engine::Transform* target = AimTarget();
  if (!target) return;
  // A streak of small explosives, laid out as the humvee is turned; they go off on their own.
  engine::GameObject* streak = ResourceSpawner::Spawn(kShootStreak, target->position(), transform().rotation());
  if (!streak) return;
  engine::Debug::Log("TANK STREAK: " + gameObject().name + " at " + target->gameObject().name);
  // The side goes to the group as a whole, since the streak is spawned without one.
  if (auto* group = streak->GetComponent<GrenadeGroup>()) group->SetisEnemy(IsEnemy());
}

bool TankCharacterHumvee::LeaveRemains() {
  // One fixed wreck with the small explosion; _damagedStates plays no part in this kind's death.
  LeaveWreck(DestroyedTemplate, kSmallExplosion, false);
  return true;
}

void TankCharacterHumvee::Reflect(engine::Reflector<TankCharacterHumvee>& r) {
  r.Field("_scrollingUVsA", &TankCharacterHumvee::_scrollingUVsA)
      .Field("_scrollingUVsB", &TankCharacterHumvee::_scrollingUVsB)
      .Field("_tankRotatingWheels", &TankCharacterHumvee::_tankRotatingWheels)
      .Field("_turretAnimator", &TankCharacterHumvee::_turretAnimator);
}

}  // namespace game
