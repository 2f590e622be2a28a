// The networked ranged attack: times each shot to the attack animation, has the host create the
// arrow as a networked object, and throws it at the unit's target, or its castle without one, by a
// force that grows with the distance. Only the host's copy creates arrows, one a shot; every other
// copy throws the arrow the host assigned for this shot.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/net/NetworkBehaviour.h"

namespace game {

class ArcherMultiplayer : public engine::NetworkBehaviour {
 public:
  /// Seconds between two shots of one unit, in scaled time.
  static constexpr float kShotLock = 0.5f;
  /// Launch force per unit of distance (up and forward) and per unit of height difference.
  static constexpr float kLiftPerDistance = 12;
  static constexpr float kPushPerDistance = 55;
  static constexpr float kLiftPerHeight = 45;

  engine::AssetRef<engine::Template> arrow;
  engine::Ref<engine::Transform> arrowSpawner;
  engine::Ref<engine::GameObject> animationArrow;

  bool isShooting = false;
  bool launchPending = false;
  engine::Ref<engine::GameObject> currentArrow;
  float targetDistance = 0;
  engine::Ref<engine::Animator> animator;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void CmdShoot(const engine::Quaternion& rotation);
  void RpcAssignArrow(engine::NetId arrowId);
  void CallCmdShoot(const engine::Quaternion& rotation);
  void CallRpcAssignArrow(engine::NetId arrowId);
  /// The host's shot lock: a shot was made less than kShotLock ago.
  bool shotLocked() const;

  static void RegisterMessages();
  static void Reflect(engine::Reflector<ArcherMultiplayer>& r);

 private:
  engine::Routine Shoot();
  double lastShotTime_ = -1e9;
};

}  // namespace game
