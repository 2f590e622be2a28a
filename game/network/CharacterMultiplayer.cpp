/*
 * Moves, turns and fights one unit according to its destination on every copy, while the host's
 * copy alone chooses that destination. Update first acts on it, then reads a move order from the
 * player, then lets HostDecisions pick target, castle and next state, which go out through the
 * CallRpc methods so the copies follow. A clicked move order overrides those choices until the
 * unit has arrived and stands still. Attacks lower lives, and the host's Die reports the kill and
 * removes the unit.
 */
#include "game/network/CharacterMultiplayer.h"

#include <charconv>
#include <limits>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/battle/Castle.h"
#include "game/network/ArcherMultiplayer.h"
#include "game/network/CharacterManagerMultiplayer.h"
#include "game/network/MobileMultiplayer.h"
#include "game/network/NetworkBattleState.h"
#include "game/network/NetworkMessages.h"
#include "game/network/NetworkRules.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// A castle is named by its index as a whole number; any other name is no castle.
bool CastleIndex(const std::string& name, int& out) {
  const char* end = name.data() + name.size();
  // from_chars stops at the first character it can't use, so p must have reached the end: "12" is
  // castle 12, while "12a" is no castle.
  auto [p, ec] = std::from_chars(name.data(), end, out);
  return !name.empty() && ec == std::errc() && p == end;
}

Vector3 AtHeight(const Vector3& p, float y) { return {p.x, y, p.z}; }

}  // namespace

void CharacterMultiplayer::Start() {
  animator = gameObject().GetComponentInChildren<engine::Animator>(true);
  selected = false;
  SetGoingToClickedPos(false);
  agent = GetComponent<engine::NavMeshAgent>();
  for (engine::Transform* child : transform().children()) {
    if (child->gameObject().name == "Health") healthObject = &child->gameObject();
    if (child->gameObject().name == "selected object") selectedMarker = &child->gameObject();
  }
  if (healthObject)
    for (engine::Transform* child : healthObject->transform().children())
      if (child->gameObject().name == "Healthbar") healthBar = child->gameObject().GetComponent<engine::Slider>();
  if (selectedMarker) selectedMarker->SetActive(false);
  // The full bar stands for the lives held at this moment, so lives must have its starting value
  // before Start.
  if (healthBar) healthBar->SetMaxValue(lives);
  // Remembered because a move order sets an archer's stopping distance to 2; RpcResumeAgent puts
  // this value back.
  if (agent) defaultStoppingDistance = agent->stoppingDistance;
}

bool CharacterMultiplayer::Attacking() const { return animator && animator->GetBool("Attacking"); }

void CharacterMultiplayer::SetAttacking(bool on) {
  if (animator) animator->SetBool("Attacking", on);
}

void CharacterMultiplayer::Face(const Vector3& point) {
  // Using the unit's own height keeps it upright as it turns. LookAt is skipped when the points
  // nearly coincide, since they give no direction.
  const Vector3 at = AtHeight(point, transform().position().y);
  if (engine::math::Distance(at, transform().position()) > 1e-4f) transform().LookAt(at);
}

void CharacterMultiplayer::Update() {
  // A dead unit may be updated again before its removal takes effect; leaving here keeps it from
  // acting or reporting its death twice.
  if (dead_) return;
  const float dt = world().clock().deltaTime;
  // Looks at the camera's position mirrored through the unit, so the bar faces directly away from
  // the camera: with the unit at x 10 and the camera at x 4, the point is at x 16.
  if (healthObject)
    if (engine::Camera* cam = engine::Camera::main())
      healthObject->transform().LookAt(2.f * transform().position() - cam->transform().position());
  if (healthBar) healthBar->SetValue(lives);
  if (selectedMarker && selectedMarker->activeSelf() != selected) selectedMarker->SetActive(selected);
  // Acting comes before deciding, so a destination chosen by HostDecisions takes effect from the
  // next Update.
  ActOnDestination(dt);
  CheckMoveOrder();
  if (isServer()) HostDecisions();
}

void CharacterMultiplayer::ActOnDestination(float dt) {
  const Vector3 own = transform().position();
  switch (destination) {
    case kAttackTarget: {
      engine::Transform* target = currentTarget.Get();
      if (!target || goingToClickedPos) break;
      if (agent) agent->SetDestination(currentTargetPosition);
      // The agent's stopping distance doubles as the attack range, so a unit without an agent
      // never strikes here. damage counts per second: at 10, a frame of 0.02 seconds takes 0.2
      // lives.
      if (agent && engine::math::Distance(own, currentTargetPosition) <= agent->stoppingDistance) {
        Face(target->position());
        SetAttacking(true);
        if (auto* enemy = target->gameObject().GetComponent<CharacterMultiplayer>()) enemy->lives -= dt * damage;
      }
      break;
    }
    case kRunToCastle:
      if (agent) {
        agent->SetDestination(castleAttackPosition);
        // Lifts the stop that attacking a castle puts on the agent.
        agent->SetIsStopped(false);
      }
      SetAttacking(false);
      break;
    case kClickedPosition:
      if (agent) agent->SetDestination(clickedPosition);
      SetAttacking(false);
      break;
    case kAttackCastle: {
      GameObject* castleObject = closestCastle.Get();
      Castle* castle = castleObject ? castleObject->GetComponent<Castle>() : nullptr;
      if (!castle) break;
      // The same reach HostDecisions uses to choose kAttackCastle: a castleStoppingDistance of 5
      // and a size of 3 make 8.
      if (engine::math::Distance(own, castleAttackPosition) <= castleStoppingDistance + castle->size) {
        if (agent) agent->SetIsStopped(true);
        SetAttacking(true);
      }
      Face(castleObject->transform().position());
      castle->lives -= dt * damage;
      break;
    }
    default:
      break;
  }
}

void CharacterMultiplayer::CheckMoveOrder() {
  // The army's selection box sets this flag, and each selected unit reads the press for itself, so
  // one click sends them all to the same point.
  if (!selected) return;
  engine::World& w = world();
  const bool mobile = w.Find("Mobile") != nullptr;
  const bool mobileMultiplayer = w.Find("Mobile multiplayer") != nullptr;
  // Without a "Mobile" object the right button gives the order. With a "Mobile multiplayer" object
  // a left press does too, but only in move mode, as otherwise that press draws the selection box.
  const bool react = (engine::Input::GetMouseButtonDown(1) && !mobile) ||
                     (engine::Input::GetMouseButtonDown(0) && mobileMultiplayer && NetworkBattleState::Of(w).selectionModeMove);
  if (!react) return;
  engine::Camera* cam = engine::Camera::main();
  engine::RaycastHit hit;
  if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit)) return;
  GameObject* hitObject = hit.gameObject();
  if (!hitObject || !hitObject->CompareTag("Battle ground")) return;
  if (GameObject* marker = NetworkBattleState::Of(w).target.Get()) {
    marker->transform().SetPosition(hit.point);
    marker->SetActive(true);
  }
  if (isServer()) CmdGoToClickedPosition(hit.point);
  else CallCmdGoToClickedPosition(hit.point);
}

void CharacterMultiplayer::HostDecisions() {
  const Vector3 own = transform().position();
  // Until its tags arrive a unit has no side, and every untagged object would look like an enemy.
  if (attackTag != "Untagged" && attackCastleTag != "Untagged") {
    float nearest = std::numeric_limits<float>::infinity();
    for (GameObject* enemy : world().FindGameObjectsWithTag(attackTag)) {
      if (enemy == &gameObject()) continue;
      const float d = engine::math::Distance(own, enemy->transform().position());
      if (d >= nearest) continue;
      nearest = d;
      // A target is kept until its reference is empty, so a nearer enemy doesn't replace it. An
      // enemy without a network identity can't be named in a message and is passed over.
      if (!currentTarget) {
        if (auto* id = enemy->GetComponent<engine::NetworkIdentity>()) CallRpcSetCurrentTarget(id->netId());
      }
    }
    if (engine::Transform* t = currentTarget.Get()) SetCurrentTargetPosition(t->position());
    if (!closestCastle) {
      GameObject* best = nullptr;
      int bestIndex = 0;
      float bestDistance = std::numeric_limits<float>::infinity();
      for (GameObject* castle : world().FindGameObjectsWithTag(attackCastleTag)) {
        int index = 0;
        if (!CastleIndex(castle->name, index)) continue;
        const float d = engine::math::Distance(own, castle->transform().position());
        if (d < bestDistance) {
          bestDistance = d;
          best = castle;
          bestIndex = index;
        }
      }
      if (best) CallRpcSetClosestCastle(best->transform().position(), bestIndex);
    }
    // While a move order runs, no other destination is chosen. It ends only when the unit is both
    // near and almost still: with a stopping distance of 2, closer than 3 and slower than
    // kStandstillSpeed.
    if (goingToClickedPos) {
      const float stop = agent ? agent->stoppingDistance : 0.f;
      const float speed = agent ? engine::math::Magnitude(agent->velocity()) : 0.f;
      if (engine::math::Distance(own, clickedPosition) < stop + 1 && speed < kStandstillSpeed) CallRpcResumeAgent();
    } else {
      engine::Transform* target = currentTarget.Get();
      bool attackAnimationCheck = false;
      if (target && engine::math::Distance(own, target->position()) < minAttackDistance) {
        // A unit attacking a castle is not drawn off by a near enemy; it falls to the castle
        // branch below and stays while the castle is in reach.
        if (destination == kAttackTarget) attackAnimationCheck = true;
        else if (destination != kAttackCastle) {
          CallRpcChangeDestination(kAttackTarget);
          attackAnimationCheck = true;
        }
      }
      if (attackAnimationCheck) {
        const float stop = agent ? agent->stoppingDistance : 0.f;
        // The target is out of reach, so the attack animation stops until ActOnDestination has
        // closed the gap and turns it on again.
        if (engine::math::Distance(own, target->position()) > stop && Attacking()) CallRpcSetAnimation("Attacking", false);
      } else {
        const Castle* castle = closestCastle ? closestCastle->GetComponent<Castle>() : nullptr;
        const int wanted =
            castle && engine::math::Distance(own, castleAttackPosition) <= castleStoppingDistance + castle->size
                ? kAttackCastle
                : kRunToCastle;
        // Sent only on a change; otherwise every update would repeat the message.
        if (destination != wanted) CallRpcChangeDestination(wanted);
      }
    }
  }
  // Stands outside the tag test, so a unit without a side can die too. The limit is 1, not 0: a
  // unit at 1.1 that loses 0.2 has 0.9 left and dies.
  if (lives < 1) Die();
}

void CharacterMultiplayer::Die() {
  dead_ = true;
  engine::NetworkModule* n = net();
  if (auto t = dieParticles.Get()) {
    GameObject* fx = engine::Instantiate(*t, transform().position() + Vector3(0, 2, 0), transform().rotation());
    if (fx && n) n->Spawn(*fx);
  }
  // An army with an active child named "Camera" reports the death, and the break keeps it to one
  // report per army. This comes before the removal because it uses the unit's tag and type.
  for (auto* army : world().FindObjectsOfType<CharacterManagerMultiplayer>()) {
    for (engine::Transform* child : army->transform().children())
      if (child->gameObject().name == "Camera" && child->gameObject().activeSelf()) {
        army->enemyUnitKilled(gameObject().tag, unitType);
        break;
      }
  }
  if (n) n->Destroy(gameObject());
  else world().Destroy(&gameObject());
}

// ---- message bodies ------------------------------------------------------------------------

void CharacterMultiplayer::CmdGoToClickedPosition(const Vector3& point) {
  // Marks the order as running, which keeps HostDecisions from choosing another destination until
  // RpcResumeAgent.
  SetGoingToClickedPos(true);
  SetClickedPosition(point);
  CallRpcChangeDestination(kClickedPosition);
  if (agent && GetComponent<ArcherMultiplayer>()) agent->stoppingDistance = 2;
  if (Attacking()) CallRpcSetAnimation("Attacking", false);
}

void CharacterMultiplayer::RpcSetCurrentTarget(engine::NetId id) {
  engine::NetworkModule* n = net();
  GameObject* o = n ? n->FindLocalObject(id) : nullptr;
  // Only a soldier can be a target; anything else arrives as none.
  if (o && o->GetComponent<CharacterMultiplayer>()) currentTarget = &o->transform();
}

void CharacterMultiplayer::RpcSetClosestCastle(const Vector3& position, int index) {
  castleAttackPosition = position;
  std::string castles;
  // The unit's own tag tells which castles are the enemy's, so RpcAddTags must have run on this
  // copy first; without a side only the position is stored.
  if (gameObject().CompareTag("Player 1 unit")) castles = "Player 2 castle";
  else if (gameObject().CompareTag("Player 2 unit")) castles = "Player 1 castle";
  else return;
  const std::string name = std::to_string(index);
  // Matches the plain text of the number: index 3 finds a castle named "3" but not "03".
  for (GameObject* castle : world().FindGameObjectsWithTag(castles))
    if (castle->name == name) closestCastle = castle;
}

void CharacterMultiplayer::RpcChangeDestination(int code) {
  // A code outside the range keeps the old destination. The agent is released either way, since a
  // castle attack may have stopped it.
  if (code >= kAttackTarget && code <= kAttackCastle) destination = code;
  if (agent) agent->SetIsStopped(false);
}

void CharacterMultiplayer::RpcSetAnimation(const std::string& name, bool value) {
  if (!name.empty() && animator) animator->SetBool(name, value);
}

void CharacterMultiplayer::RpcResumeAgent() {
  // Ends the order without touching destination; HostDecisions picks the next one in a later
  // update.
  SetGoingToClickedPos(false);
  if (agent) {
    agent->stoppingDistance = defaultStoppingDistance;
    agent->SetIsStopped(false);
  }
}

// ---- sending -------------------------------------------------------------------------------

void CharacterMultiplayer::CallCmdGoToClickedPosition(const Vector3& point) {
  CallCommand(*this, msg::CmdGoToClickedPosition, [&] { CmdGoToClickedPosition(point); }, point);
}
void CharacterMultiplayer::CallRpcSetCurrentTarget(engine::NetId id) {
  CallRpc(*this, msg::RpcSetCurrentTarget, ObjectRef{id});
}
void CharacterMultiplayer::CallRpcSetClosestCastle(const Vector3& position, int index) {
  CallRpc(*this, msg::RpcSetClosestCastle, position, static_cast<int32_t>(index));
}
void CharacterMultiplayer::CallRpcChangeDestination(int code) {
  CallRpc(*this, msg::RpcChangeDestination, static_cast<int32_t>(code));
}
void CharacterMultiplayer::CallRpcSetAnimation(const std::string& name, bool value) {
  CallRpc(*this, msg::RpcSetAnimation, name, value);
}
void CharacterMultiplayer::CallRpcResumeAgent() { CallRpc(*this, msg::RpcResumeAgent); }

// ---- registration --------------------------------------------------------------------------

void CharacterMultiplayer::RegisterMessages() {
  using C = CharacterMultiplayer;
  // Checks an order that comes from a client; the host's own click calls the Cmd body directly
  // from CheckMoveOrder.
  RegisterMessage<C>(msg::CmdGoToClickedPosition, [](C& c, const Vector3& p) {
    if (!OnBattleField(c.world(), p)) {
      engine::Debug::LogWarning("Refused CmdGoToClickedPosition: the point is off the battle field.");
      return;
    }
    c.CmdGoToClickedPosition(p);
  });
  RegisterMessage<C>(msg::RpcSetCurrentTarget, [](C& c, ObjectRef target) { c.RpcSetCurrentTarget(target.id); });
  RegisterMessage<C>(msg::RpcSetClosestCastle, [](C& c, const Vector3& p, int32_t index) { c.RpcSetClosestCastle(p, index); });
  RegisterMessage<C>(msg::RpcChangeDestination, [](C& c, int32_t code) { c.RpcChangeDestination(code); });
  RegisterMessage<C>(msg::RpcSetAnimation, [](C& c, const std::string& name, bool v) { c.RpcSetAnimation(name, v); });
  RegisterMessage<C>(msg::RpcResumeAgent, [](C& c) { c.RpcResumeAgent(); });
  engine::NetMessageRegistry::Instance().RegisterClassName(msg::kSoldier, 0);
}

void CharacterMultiplayer::Reflect(engine::Reflector<CharacterMultiplayer>& r) {
  r.Live("attackTag", &CharacterMultiplayer::attackTag)
      .Live("attackCastleTag", &CharacterMultiplayer::attackCastleTag)
      .Live("selected", &CharacterMultiplayer::selected)
      .Live("currentTarget", &CharacterMultiplayer::currentTarget)
      .Live("castleAttackPosition", &CharacterMultiplayer::castleAttackPosition)
      .Live("destination", &CharacterMultiplayer::destination)
      .Live("agent", &CharacterMultiplayer::agent)
      .Live("animator", &CharacterMultiplayer::animator)
      .Live("healthObject", &CharacterMultiplayer::healthObject)
      .Live("healthBar", &CharacterMultiplayer::healthBar)
      .Live("selectedMarker", &CharacterMultiplayer::selectedMarker)
      .Live("defaultStoppingDistance", &CharacterMultiplayer::defaultStoppingDistance)
      .Live("closestCastle", &CharacterMultiplayer::closestCastle)
      .Live("dead_", &CharacterMultiplayer::dead_);
  // CreateTroopButtons reads "lives" and "damage" from the template by these names, so a rename
  // here must be made there too.
  r.Field("lives", &CharacterMultiplayer::lives)
      .Field("damage", &CharacterMultiplayer::damage)
      .Field("minAttackDistance", &CharacterMultiplayer::minAttackDistance)
      .Field("castleStoppingDistance", &CharacterMultiplayer::castleStoppingDistance)
      .Field("dieParticles", &CharacterMultiplayer::dieParticles)
      .Field("unitType", &CharacterMultiplayer::unitType)
      .Field("healthBarFill", &CharacterMultiplayer::healthBarFill)
      .Live("clickedPosition", &CharacterMultiplayer::clickedPosition)
      .Live("currentTargetPosition", &CharacterMultiplayer::currentTargetPosition)
      .Live("goingToClickedPos", &CharacterMultiplayer::goingToClickedPos);
}

}  // namespace game
