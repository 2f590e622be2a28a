// The world's navigation: a Recast mesh built from the active surfaces and obstacles, queries on
// it, and one Detour crowd that moves every agent once a frame (step 6).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Serialize.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshBuilder.h"

class dtCrowd;
class dtNavMeshQuery;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

enum class ObstacleAvoidanceType {
  NoObstacleAvoidance,
  LowQualityObstacleAvoidance,
  MedQualityObstacleAvoidance,
  GoodQualityObstacleAvoidance,
  HighQualityObstacleAvoidance,
};
VARNDEL_ENUM_NAMES(ObstacleAvoidanceType, "NoObstacleAvoidance", "LowQualityObstacleAvoidance",
                   "MedQualityObstacleAvoidance", "GoodQualityObstacleAvoidance", "HighQualityObstacleAvoidance")

/// A crowd slot. Detour reuses its slot indices; this handle carries a generation, so a handle
/// kept past its agent's removal reads as invalid instead of steering whoever took the slot.
struct NavAgentHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  ///< 0: no agent
  friend bool operator==(const NavAgentHandle&, const NavAgentHandle&) = default;
};

struct NavAgentParams {
  float radius = 0.5f;           ///< world units, >= 0
  float height = 2.f;            ///< world units, > 0
  float speed = 3.5f;            ///< world units / s, >= 0
  float acceleration = 8.f;      ///< world units / s², >= 0
  float stoppingDistance = 0.f;  ///< world units, >= 0
  ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::GoodQualityObstacleAvoidance;
  int priority = 50;             ///< 0 to 99; kept for the game, the crowd does not weigh it
  bool stopped = false;          ///< keeps the path but brakes to a halt
  friend bool operator==(const NavAgentParams&, const NavAgentParams&) = default;
};

struct NavMeshHit {
  bool hit = false;
  Vector3 position{0};
  Vector3 normal{0};
  float distance = 0;  ///< world units
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

class NavMesh final : public WorldModule {
 public:
  explicit NavMesh(World& world);
  ~NavMesh() override;
  /// After the scene manager: requests made while a scene loads are served in the same frame.
  static constexpr ModuleSlot kSlot = ModuleSlot::Navigation;

  /// The current world's navigation.
  static NavMesh& Current() { return World::Current().Module<NavMesh>(); }

  NavMeshBuildSettings settings;
  int maxAgents = 2048;          ///< crowd capacity; takes effect at the next build
  float maxAgentRadius = 2.f;    ///< world units; sizes the crowd's neighbour grid
  float placementDistance = 1.f; ///< world units; how far from the mesh an agent may be put onto it
  float destinationSearchDistance = 10.f;  ///< world units; how far off the mesh a destination may lie
  float carvingMoveThreshold = 0.1f;       ///< world units a carving obstacle moves before a rebuild

  /// Builds at once from the active surfaces and carving obstacles; agents are put back on the
  /// new mesh with their destinations. False (keeping the old mesh) if the build fails. With no
  /// active surface nothing is built: false, and a mesh from earlier ground is dropped.
  bool Build();
  /// Builds at the end of this frame; any number of requests in one frame build once.
  void RequestRebuild() { rebuildPending_ = !shutDown_; }
  bool rebuildPending() const { return rebuildPending_; }
  bool hasMesh() const { return mesh_ != nullptr; }
  /// Meshes built from walkable ground so far, failed builds included (not requests or drops).
  int buildCount() const { return buildCount_; }
  int polygonCount() const { return polygonCount_; }

  /// The mesh point nearest `point` within `maxDistance`; false (hit.hit false) if none.
  bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const;
  /// Corners of the shortest path between the mesh points nearest `from` and `to`.
  bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;
  /// Walks the mesh surface from `from` toward `to`; true (with the blocking point) if an edge
  /// of the mesh is in the way, false if `to` is reached.
  bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit) const;

  // Crowd slots. Every call takes a handle and fails harmlessly on a stale one.
  /// A new agent, put on the mesh if a mesh point is within `placementDistance` of `position`.
  NavAgentHandle AddAgent(const Vector3& position, const NavAgentParams& params, NavMeshAgent* owner = nullptr);
  bool RemoveAgent(NavAgentHandle h);
  bool IsValid(NavAgentHandle h) const { return Record(h) != nullptr; }
  bool IsOnMesh(NavAgentHandle h) const;
  bool SetAgentParams(NavAgentHandle h, const NavAgentParams& params);
  /// Requests a path to the mesh point nearest `target`; that point goes to `snapped`.
  bool SetAgentDestination(NavAgentHandle h, const Vector3& target, Vector3* snapped = nullptr);
  bool ResetAgentPath(NavAgentHandle h);
  /// Re-places the agent at `position` and drops its path; true if it is on the mesh after.
  bool WarpAgent(NavAgentHandle h, const Vector3& position);
  Vector3 AgentPosition(NavAgentHandle h) const;
  Vector3 AgentVelocity(NavAgentHandle h) const;
  bool AgentHasPath(NavAgentHandle h) const;
  bool AgentPathPending(NavAgentHandle h) const;
  float AgentRemainingDistance(NavAgentHandle h) const;
  /// Agents added and not removed, on the mesh or not (obstacle stand-ins not counted).
  int agentCount() const { return agentCount_; }
  /// Agents that hold a crowd slot.
  int crowdAgentCount() const;

  // Called by the components.
  void AddObstacle(NavMeshObstacle& obstacle);
  void RemoveObstacle(NavMeshObstacle& obstacle);

  void Advance(float dt) override;
  void FrameEnd() override;
  void Shutdown() override;

 private:
  struct AgentRecord {
    uint32_t generation = 1;
    bool used = false;
    int crowdIndex = -1;
    Ref<NavMeshAgent> owner;
    bool standIn = false;  // a non-carving obstacle, held in place
    NavAgentParams params;
    bool hasTarget = false;
    bool arrived = false;
    Vector3 target{0};
    Vector3 position{0};     // last simulated position, kept off the mesh too
    Vector3 lastApplied{0};  // what was last written into the owner's transform
    uint64_t placedRef = 0;
    float arrivedRemaining = 0;
    // The last placement's search: the same point and height on the same mesh find the same
    // polygon, and a stand-in is put back on its spot at the end of every frame.
    struct {
      int build = -1;
      Vector3 from{0};
      float height = 0;
      Vector3 nearest{0};      // what the search found
      uint64_t addRef = 0;     // and what the crowd's own search found for that, when adding
      Vector3 addAt{0};
    } lastSearch;
  };
  struct ObstacleEntry {
    Ref<NavMeshObstacle> obstacle;
    bool carved = false;  // part of the current mesh
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    NavAgentHandle standIn;
    bool stillSeen = false;  // found where it was built at the transform clock reading below
    uint64_t seenAt = 0;
  };

  AgentRecord* Record(NavAgentHandle h);
  const AgentRecord* Record(NavAgentHandle h) const;
  const dtCrowdAgent* CrowdAgent(const AgentRecord& r) const;
  bool Place(AgentRecord& r, const Vector3& position);
  void Unplace(AgentRecord& r);
  /// A stand-in back on the spot of its last placement: re-added with that placement's answers.
  void PutBack(AgentRecord& r);
  bool RequestTarget(AgentRecord& r);
  void ApplyParams(AgentRecord& r);
  void DropMesh();
  void SyncStandIn(ObstacleEntry& e);
  void CheckObstacles();
  bool CornerDistance(const dtCrowdAgent& ag, float& distance) const;

  World& world_;
  DetourMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  float maxClimb_ = 0;  // of the mesh's tiles
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
  std::vector<AgentRecord> records_;
  std::vector<uint32_t> freeRecords_;
  std::vector<ObstacleEntry> obstacles_;
  int agentCount_ = 0;
  int buildCount_ = 0;
  int polygonCount_ = 0;
  bool rebuildPending_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
