/*
 * Times an archer's shots to its attack animation and throws the arrows in a network battle.
 * Update starts Shoot near the end of the attack clip; on the host Shoot makes the arrow through
 * CmdShoot, which spawns it and announces its network id. The other copies look that id up in
 * RpcAssignArrow. Both paths leave an arrow in currentArrow and set launchPending, and LateUpdate
 * turns the pair into a single push. isShooting spaces the shots started by the animation, and
 * lastShotTime_ those asked for by message.
 */
#include "game/network/ArcherMultiplayer.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkModule.h"
#include "engine/physics/Rigidbody.h"
#include "game/network/CharacterMultiplayer.h"
#include "game/network/NetworkMessages.h"
#include "game/network/NetworkRules.h"

namespace game {

namespace {

float StateFraction(engine::Animator* a) {
  if (!a) return 0;
  const float t = a->GetCurrentStateInfo(0).normalizedTime;
  // Keeps only the position within the current pass of the clip: 2.96 becomes 0.96. A missing
  // animator gives 0, which neither fires nor shows the arrow in the hand.
  return t - std::floor(t);
}

}  // namespace

void ArcherMultiplayer::Start() { animator = gameObject().GetComponentInChildren<engine::Animator>(true); }

void ArcherMultiplayer::Update() {
  engine::Animator* a = animator.Get();
  const float fraction = StateFraction(a);
  // The fraction can stay above 0.95 for several frames, and isShooting keeps those from starting
  // more shots.
  if (a && a->GetBool("Attacking") && fraction >= 0.95f && !isShooting) StartRoutine(Shoot());
  if (engine::GameObject* hand = animationArrow.Get()) {
    // The arrow in the hand disappears at the same fraction at which the shot starts, so it seems
    // to leave the bow.
    const bool show = fraction > 0.25f && fraction < 0.95f;
    if (hand->activeSelf() != show) hand->SetActive(show);
  }
}

engine::Routine ArcherMultiplayer::Shoot() {
  isShooting = true;
  // One arrow a shot: the host's copy makes it; the other copies throw it when it is assigned.
  if (isServer()) {
    const engine::Transform* spawner = arrowSpawner.Get();
    CmdShoot(spawner ? spawner->rotation() : transform().rotation());
    launchPending = true;
  }
  co_await engine::Wait(kShotLock);
  isShooting = false;
}

void ArcherMultiplayer::LateUpdate() {
  if (!launchPending) return;
  engine::GameObject* arrowObject = currentArrow.Get();
  const auto* soldier = GetComponent<CharacterMultiplayer>();
  // launchPending stays set on this return, so the throw is tried again each frame until the arrow
  // is there.
  if (!arrowObject || !arrowSpawner || !soldier) return;
  const engine::Vector3 own = transform().position();
  float d = 0, aimHeight = 0;
  if (const engine::Transform* target = soldier->currentTarget.Get()) {
    d = engine::math::Distance(own, target->position());
    aimHeight = target->position().y;
  } else {
    d = engine::math::Distance(own, soldier->castleAttackPosition);
    aimHeight = soldier->castleAttackPosition.y;
  }
  targetDistance = d;
  // In the archer's own axes, with no sideways part. For a target 10 away and 2 higher, the lift
  // is 10 * kLiftPerDistance + 2 * kLiftPerHeight and the forward push 10 * kPushPerDistance; a
  // lower target reduces the lift.
  const engine::Vector3 local(0, kLiftPerDistance * d + kLiftPerHeight * (aimHeight - own.y), kPushPerDistance * d);
  // Turned by the unit's rotation, not towards the target, so the arrow flies where the archer
  // faces.
  if (auto* body = arrowObject->GetComponent<engine::Rigidbody>()) body->AddForce(transform().rotation() * local);
  launchPending = false;
}

bool ArcherMultiplayer::shotLocked() const { return world().clock().time - lastShotTime_ < kShotLock; }

void ArcherMultiplayer::CmdShoot(const engine::Quaternion& rotation) {
  // Stamped before the checks below, so the lock also runs for a shot that produces no arrow.
  lastShotTime_ = world().clock().time;
  auto t = arrow.Get();
  const engine::Transform* spawner = arrowSpawner.Get();
  if (!t || !spawner) return;
  engine::GameObject* made = engine::Instantiate(*t, spawner->position(), glm::normalize(rotation));
  if (!made) return;
  currentArrow = made;
  engine::NetworkModule* n = net();
  // The id is announced only after a successful spawn. currentArrow is already set by then, so the
  // host can still throw its own arrow if the spawn fails.
  if (!n || !n->Spawn(*made)) return;
  CallRpcAssignArrow(made->GetComponent<engine::NetworkIdentity>()->netId());
}

void ArcherMultiplayer::RpcAssignArrow(engine::NetId arrowId) {
  engine::NetworkModule* n = net();
  engine::GameObject* o = n ? n->FindLocalObject(arrowId) : nullptr;
  // Only something that can be thrown is an arrow; anything else arrives as none.
  currentArrow = o && o->GetComponent<engine::Rigidbody>() ? o : nullptr;
  // The host has its launch pending from Shoot; setting it here again could push the same arrow
  // twice.
  if (!isServer() && currentArrow) launchPending = true;
}

void ArcherMultiplayer::CallCmdShoot(const engine::Quaternion& rotation) {
  CallCommand(*this, msg::CmdShoot, [&] { CmdShoot(rotation); }, rotation);
}

void ArcherMultiplayer::CallRpcAssignArrow(engine::NetId arrowId) {
  CallRpc(*this, msg::RpcAssignArrow, ObjectRef{arrowId});
}

void ArcherMultiplayer::RegisterMessages() {
  using A = ArcherMultiplayer;
  RegisterMessage<A>(msg::CmdShoot, [](A& a, const engine::Quaternion& q) {
    if (!UsableRotation(q)) {
      engine::Debug::LogWarning("Refused CmdShoot: not a rotation.");
      return;
    }
    // Applies to shots that arrive as messages. Shoot calls CmdShoot directly with isShooting
    // already true, so the host's own shot does not meet this test.
    if (a.shotLocked() || a.isShooting) {
      engine::Debug::LogWarning("Refused CmdShoot: the unit's shot lock is on.");
      return;
    }
    a.CmdShoot(q);
  });
  RegisterMessage<A>(msg::RpcAssignArrow, [](A& a, ObjectRef arrowRef) { a.RpcAssignArrow(arrowRef.id); });
  engine::NetMessageRegistry::Instance().RegisterClassName(msg::kArcher, 0);
}

void ArcherMultiplayer::Reflect(engine::Reflector<ArcherMultiplayer>& r) {
  r.Live("isShooting", &ArcherMultiplayer::isShooting)
      .Live("launchPending", &ArcherMultiplayer::launchPending)
      .Live("currentArrow", &ArcherMultiplayer::currentArrow)
      .Live("targetDistance", &ArcherMultiplayer::targetDistance)
      .Live("animator", &ArcherMultiplayer::animator)
      .Live("lastShotTime_", &ArcherMultiplayer::lastShotTime_);
  r.Field("arrow", &ArcherMultiplayer::arrow)
      .Field("arrowSpawner", &ArcherMultiplayer::arrowSpawner)
      .Field("animationArrow", &ArcherMultiplayer::animationArrow);
}

}  // namespace game
