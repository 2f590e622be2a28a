// A unit that walks the navigation mesh as a member of the world's crowd.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Serialize.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshAgent final : public Component {
 public:
  float speed = 3.5f;             ///< world units / s, >= 0; top speed along the path
  float acceleration = 8.f;       ///< world units / s², >= 0
  float angularSpeed = 120.f;     ///< degrees / s; how fast the transform turns toward its velocity
  float stoppingDistance = 0.f;   ///< world units; the agent stops this close to its destination
  float radius = 0.5f;            ///< world units, >= 0
  float height = 2.f;             ///< world units, > 0
  ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::GoodQualityObstacleAvoidance;
  int avoidancePriority = 50;     ///< 0 (most important) to 99
  bool updatePosition = true;     ///< the crowd moves the transform
  bool updateRotation = true;     ///< the transform turns toward the velocity

  /// Asks for a path to the nearest mesh point to `target`. False, without effect, when the
  /// agent is off the mesh or disabled, or no mesh point is near `target`.
  bool SetDestination(const Vector3& target);
  /// The point the agent is heading for (kept while stopped and across mesh rebuilds).
  Vector3 destination() const { return destination_; }
  bool isStopped() const { return stopped_; }
  /// Stops (true) or resumes (false) along the current path; harmless off the mesh.
  void SetIsStopped(bool value) { stopped_ = value; }
  /// Drops the path; the agent brakes where it is.
  void ResetPath();
  /// Moves the agent (and transform) to the mesh point nearest `position`; false if none is near.
  bool Warp(const Vector3& position);

  bool isOnNavMesh() const;
  bool hasPath() const;
  bool pathPending() const;
  /// World units along the path to its end; 0 with no path.
  float remainingDistance() const;
  /// World units / s; zero off the mesh.
  Vector3 velocity() const;
  /// Where the crowd has the agent, whether or not the transform follows.
  Vector3 nextPosition() const;
  NavAgentHandle handle() const { return handle_; }

  /// The crowd parameters as set by the fields.
  NavAgentParams Params() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<NavMeshAgent>& r);

 private:
  NavMesh* nav() const;
  void Stop() { stopped_ = true; }
  void Resume() { stopped_ = false; }

  NavAgentHandle handle_;
  Vector3 destination_{0};
  bool stopped_ = false;
};

}  // namespace engine
