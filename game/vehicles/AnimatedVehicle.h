// What the animated vehicle kinds share: a body driven by named clips (a drive loop and an idle
// pose), and a wait behind blocking allies with the turret switched off, after which a draw
// decides whether to push on.
#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/VehicleCore.h"

namespace game {

class AnimatedVehicle : public VehicleCore {
 public:
  /// Chance of pushing on when a wait runs out, whatever is in front.
  static constexpr float kPushOnDraw = 0.55f;

  std::string RUNNING = "moving_loop";
  std::string IDLE = "Idle";
  engine::Ref<engine::Animation> _animation;
  float _minDistForWalkAnim = 0.05f;  ///< moved more than this since the last decision: the drive clip
  engine::Vector3 lastPosition{0};
  engine::Ref<engine::Rigidbody> _body;  ///< optional; stilled when a wait starts
  int waitTime = 2;                      ///< seconds of the current wait

  /// Plays `name` unless it is the current clip already.
  void PlayAnimationSafe(const std::string& name);
  /// Plays `name` and makes it current, always.
  void PlayAnimationForce(const std::string& name);
  void StartActionWaiting();
  void ActionWaiting();

  static void Reflect(engine::Reflector<AnimatedVehicle>& r);

 protected:
  /// Whether a safe play may change the clip now.
  virtual bool MayChangeClip() const { return true; }
  virtual void OnClipChanged() {}
  /// Seconds of a new wait.
  virtual int DrawWaitTime() { return engine::Random::Range(4, 7); }
  /// Extra steps when a wait starts.
  virtual void OnWaitStart() {}

  void OnDriveStart() override;
  void OnWayFree() override;
  void OnWayBlocked() override { StartActionWaiting(); }

 private:
  void SetTurretAiming(bool on);
};

}  // namespace game
