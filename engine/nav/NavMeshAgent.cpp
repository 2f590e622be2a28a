// A crowd member: its slot lives while the component is enabled on an active object.
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Hands the component's fields and requests to the world's NavMesh and reads the agent's state
// back, both under one handle. Requests and readings go through nav(), which gives null while the
// component is off or the world has no navigation module; requests then fail, and readings fall
// back to false, zero or the transform's own position. OnEnable takes the handle and OnDisable
// gives it up, so a handle serves one enabled spell only.
NavMesh* NavMeshAgent::nav() const { return isActiveAndEnabled() ? world().FindModule<NavMesh>() : nullptr; }

NavAgentParams NavMeshAgent::Params() const {
  NavAgentParams p;
  p.radius = radius;
  p.height = height;
  p.speed = speed;
  p.acceleration = acceleration;
  p.stoppingDistance = stoppingDistance;
  p.avoidance = obstacleAvoidanceType;
  p.priority = avoidancePriority;
  p.stopped = stopped_;
  return p;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  NavMesh* n = nav();
  Vector3 snapped;
  // A refused request returns before `destination_` is touched, so the earlier goal stays
  // readable. On success the stored goal is the point on the mesh, not `target`.
  if (!n || !n->SetAgentDestination(handle_, target, &snapped)) return false;
  destination_ = snapped;
  // The stop flag travels with the fields, so that the crowd brakes in this very frame.
  n->SetAgentParams(handle_, Params());
  return true;
}

void NavMeshAgent::ResetPath() {
  if (NavMesh* n = nav()) n->ResetAgentPath(handle_);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  NavMesh* n = nav();
  if (!n) return false;
  return n->WarpAgent(handle_, position);
}

bool NavMeshAgent::isOnNavMesh() const {
  NavMesh* n = nav();
  return n && n->IsOnMesh(handle_);
}

bool NavMeshAgent::hasPath() const {
  NavMesh* n = nav();
  return n && n->AgentHasPath(handle_);
}

bool NavMeshAgent::pathPending() const {
  NavMesh* n = nav();
  return n && n->AgentPathPending(handle_);
}

float NavMeshAgent::remainingDistance() const {
  NavMesh* n = nav();
  return n ? n->AgentRemainingDistance(handle_) : 0.f;
}

Vector3 NavMeshAgent::velocity() const {
  NavMesh* n = nav();
  return n ? n->AgentVelocity(handle_) : Vector3(0);
}

Vector3 NavMeshAgent::nextPosition() const {
  NavMesh* n = nav();
  // Being enabled is not enough here: a stale handle has no place in the crowd either, so the
  // transform answers for it.
  return n && n->IsValid(handle_) ? n->AgentPosition(handle_) : transform().position();
}

void NavMeshAgent::OnEnable() { handle_ = world().Module<NavMesh>().AddAgent(transform().position(), Params(), this); }

void NavMeshAgent::OnDisable() {
  // Asks the world directly, because nav() gives null once the component counts as disabled and
  // the slot would then stay taken.
  if (NavMesh* n = world().FindModule<NavMesh>()) n->RemoveAgent(handle_);
  handle_ = {};
}

void NavMeshAgent::Reflect(Reflector<NavMeshAgent>& r) {
  r.Field("speed", &NavMeshAgent::speed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("radius", &NavMeshAgent::radius)
      .Field("height", &NavMeshAgent::height)
      .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType)
      .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
      .Field("updatePosition", &NavMeshAgent::updatePosition)
      .Field("updateRotation", &NavMeshAgent::updateRotation);
  // Stop and Resume are private and reached by these names; code calls SetIsStopped.
  r.Method("ResetPath", &NavMeshAgent::ResetPath).Method("Stop", &NavMeshAgent::Stop).Method("Resume", &NavMeshAgent::Resume);
}

}  // namespace engine
