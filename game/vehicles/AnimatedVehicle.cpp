// Clips and the wait behind allies of the animated vehicles.
#include "game/vehicles/AnimatedVehicle.h"

#include "engine/core/Time.h"

namespace game {

// Switches an animated vehicle between its drive and idle clips and runs its wait behind allies. A
// free way picks the clip from the distance moved; a blocked way enters StartActionWaiting, which
// makes ActionWaiting the current step until a draw or a clear front sends the vehicle on. Both
// play methods report to OnClipChanged, and derived kinds can hold back safe plays through
// MayChangeClip.
void AnimatedVehicle::PlayAnimationSafe(const std::string& name) {
  engine::Animation* anim = _animation.Get();
  if (!anim || anim->currentClip() == name || !MayChangeClip()) return;
  anim->Play(name);
  OnClipChanged();
}

void AnimatedVehicle::PlayAnimationForce(const std::string& name) {
  if (engine::Animation* anim = _animation.Get()) anim->Play(name);
  OnClipChanged();
}

void AnimatedVehicle::OnDriveStart() {
  // The drive clip becomes the current one, so standing still later switches to idle.
  PlayAnimationForce(RUNNING);
}

void AnimatedVehicle::OnWayFree() {
  const engine::Vector3 here = transform().position();
  // The distance counts from the previous free decision, as lastPosition is set only here: 0.08
  // moved picks RUNNING, 0.03 picks IDLE.
  PlayAnimationSafe(engine::math::Distance(lastPosition, here) > _minDistForWalkAnim ? RUNNING : IDLE);
  lastPosition = here;
  VehicleCore::OnWayFree();
}

void AnimatedVehicle::SetTurretAiming(bool on) {
  if (AISmoothLookAT* turret = TurretAI.Get()) turret->SetEnabled(on);
}

void AnimatedVehicle::StartActionWaiting() {
  PlayAnimationForce(IDLE);
  if (engine::NavMeshAgent* a = agent.Get()) {
    a->speed = 0;
    a->SetIsStopped(true);
  }
  waitTime = DrawWaitTime();
  // The cast to the base's step type holds because the step is only run on this object, which is
  // an AnimatedVehicle.
  currentAction = static_cast<Action>(&AnimatedVehicle::ActionWaiting);
  actionTimer = 0;
  SetTurretAiming(false);
  if (engine::Rigidbody* body = _body.Get()) {
    body->SetVelocity(engine::Vector3(0));
    body->SetAngularVelocity(engine::Vector3(0));
  }
  OnWaitStart();
}

void AnimatedVehicle::ActionWaiting() {
  actionTimer += engine::Time::deltaTime();
  if (!(actionTimer > static_cast<float>(waitTime))) return;
  actionTimer = 0;
  // A draw of 0.7 pushes on without looking ahead; 0.4 falls through to the check for allies.
  if (engine::Random::Value() > kPushOnDraw) {
    // Pushing on at random leaves the turret's aim off.
    StartActionMovingToOpponent();
    return;
  }
  // Still blocked: the step stays current with its timer at zero, so the same waitTime runs again
  // before the next draw.
  if (AreAlliesInFront()) return;
  SetTurretAiming(true);
  StartActionMovingToOpponent();
}

void AnimatedVehicle::Reflect(engine::Reflector<AnimatedVehicle>& r) {
  engine::StepNames<VehicleCore>::Name("AnimatedVehicle.ActionWaiting", static_cast<Action>(&AnimatedVehicle::ActionWaiting));
  r.Live("lastPosition", &AnimatedVehicle::lastPosition);
  r.Field("RUNNING", &AnimatedVehicle::RUNNING)
      .Field("IDLE", &AnimatedVehicle::IDLE)
      .Field("_animation", &AnimatedVehicle::_animation)
      .Field("_minDistForWalkAnim", &AnimatedVehicle::_minDistForWalkAnim)
      .Field("_body", &AnimatedVehicle::_body)
      .Field("waitTime", &AnimatedVehicle::waitTime);
}

}  // namespace game
