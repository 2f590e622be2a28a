// The networked soldier. Every copy drives its agent by the host's movement code, plays its attack
// animation, takes lives from its target or castle, shows its health bar and selection, and turns
// the owner's taps into move orders; the host's copy alone picks targets, castles and codes, ends
// move orders and decides the death.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

class CharacterMultiplayer : public engine::NetworkBehaviour {
 public:
  /// Movement codes.
  enum Destination { kNone = 0, kAttackTarget = 1, kRunToCastle = 2, kClickedPosition = 3, kAttackCastle = 4 };
  /// Speed under which a unit on a move order counts as standing.
  static constexpr float kStandstillSpeed = 0.1f;

  // Template fields.
  float lives = 100;
  float damage = 10;                 ///< lives per second taken from the target or castle
  float minAttackDistance = 8;
  float castleStoppingDistance = 3;  ///< plus the castle's size
  engine::AssetRef<engine::Template> dieParticles;
  std::string unitType;
  engine::Ref<engine::Image> healthBarFill;

  // Live state.
  std::string attackTag = "Untagged";
  std::string attackCastleTag = "Untagged";
  bool selected = false;
  engine::Ref<engine::Transform> currentTarget;
  engine::Vector3 castleAttackPosition{0};
  engine::Vector3 clickedPosition{0};        ///< synchronized, bit 1
  engine::Vector3 currentTargetPosition{0};  ///< synchronized, bit 2
  bool goingToClickedPos = false;            ///< synchronized, bit 4
  int destination = kNone;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> healthObject;
  engine::Ref<engine::Slider> healthBar;
  engine::Ref<engine::GameObject> selectedMarker;
  float defaultStoppingDistance = 0;
  engine::Ref<engine::GameObject> closestCastle;

  void SetClickedPosition(const engine::Vector3& v) { SetSyncVar(v, clickedPosition, 1u); }
  void SetCurrentTargetPosition(const engine::Vector3& v) { SetSyncVar(v, currentTargetPosition, 2u); }
  void SetGoingToClickedPos(bool v) { SetSyncVar(v, goingToClickedPos, 4u); }

  void Start() override;
  void Update() override;
  /// The owner's tap on the battle ground while this unit is selected.
  void CheckMoveOrder();

  // Message bodies.
  void CmdGoToClickedPosition(const engine::Vector3& point);
  void RpcSetCurrentTarget(engine::NetId id);
  void RpcSetClosestCastle(const engine::Vector3& position, int index);
  void RpcChangeDestination(int code);
  void RpcSetAnimation(const std::string& name, bool value);
  void RpcResumeAgent();

  void CallCmdGoToClickedPosition(const engine::Vector3& point);
  void CallRpcSetCurrentTarget(engine::NetId id);
  void CallRpcSetClosestCastle(const engine::Vector3& position, int index);
  void CallRpcChangeDestination(int code);
  void CallRpcSetAnimation(const std::string& name, bool value);
  void CallRpcResumeAgent();


  static void RegisterMessages();
  static void Reflect(engine::Reflector<CharacterMultiplayer>& r);

 protected:
  /// Bits 1, 2 and 4, in that order.
  std::span<const char* const> syncFields() const override { return kSyncFields; }

 private:
  static constexpr const char* kSyncFields[] = {"clickedPosition", "currentTargetPosition", "goingToClickedPos"};

  void ActOnDestination(float dt);
  void HostDecisions();
  void Die();
  void Face(const engine::Vector3& point);
  bool Attacking() const;
  void SetAttacking(bool on);
  bool dead_ = false;
};

}  // namespace game
