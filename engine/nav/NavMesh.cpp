// Navigation: building on request and at the end of a frame, queries, and the crowd step.
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

namespace {

// Builds one Detour mesh from the active surfaces and carving obstacles, answers queries on it and
// moves agents over it with a Detour crowd. Agents live in records_, which outlast the mesh: Build
// drops mesh, query and crowd together and then places the recorded agents on the new ones, so a
// crowd index is good only until the next build while a handle stays valid. Obstacles that do not
// carve stand in the crowd as agents that hold still. FrameEnd looks for changed obstacles and
// rebuilds if asked; Advance pushes the game's changes into the crowd, steps it and writes the
// results back to the transforms.
constexpr int kMaxPath = 1024;
// Bounds how far one search can spread. A search that runs out of nodes gives the way to the
// closest polygon it reached, which CalculatePath reports as a partial path.
constexpr int kQueryNodes = 4096;
// Below this the crowd's own slow-down would take long to close the last gap: count it as there.
constexpr float kArrivalTolerance = 0.05f;

// Relies on x, y and z lying one after the other in Vector3; the pointer is good only as long as
// `v` lives.
const float* F(const Vector3& v) { return &v.x; }
Vector3 V(const float* f) { return {f[0], f[1], f[2]}; }

// Deleters for the owning pointers: Detour objects come from Detour's own allocator and must go
// back through its free functions, not through delete.
void FreeQuery(dtNavMeshQuery* q) { dtFreeNavMeshQuery(q); }
void FreeCrowd(dtCrowd* c) { dtFreeCrowd(c); }

// The states in which the crowd has taken a target but has no finished path to it yet. A failed or
// missing target is not pending.
bool Pending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

dtCrowdAgentParams CrowdParams(const NavAgentParams& p, bool standIn) {
  dtCrowdAgentParams c{};
  c.radius = std::max(0.f, p.radius);
  c.height = std::max(0.01f, p.height);
  c.maxAcceleration = std::max(0.f, p.acceleration);
  // A stopped agent keeps its target and its place in the crowd and only loses its speed, so it
  // walks on once the flag is cleared.
  c.maxSpeed = p.stopped ? 0.f : std::max(0.f, p.speed);
  // Ranges grow with the agent: radius 0.5 looks 6 around itself and optimizes its path over 15.
  // The floors of 1 and 5 keep very thin agents from going blind.
  c.collisionQueryRange = std::max(c.radius * 12.f, 1.f);
  c.pathOptimizationRange = std::max(c.radius * 30.f, 5.f);
  c.separationWeight = 2.f;
  if (standIn) {
    c.maxSpeed = c.maxAcceleration = 0;
    c.updateFlags = 0;
    return c;
  }
  c.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  const int quality = static_cast<int>(p.avoidance);
  if (quality > 0) {
    c.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Qualities 1 to 4 pick the crowd's avoidance setups 0 to 3, and higher ones are held at 3.
    // Quality 0 never gets here and leaves avoidance off.
    c.obstacleAvoidanceType = static_cast<unsigned char>(std::min(quality, 4) - 1);
  }
  return c;
}

}  // namespace

NavMesh::NavMesh(World& world) : world_(world), query_(nullptr, FreeQuery), crowd_(nullptr, FreeCrowd) {
  // A loaded scene has placed its scenery by now: build at once, so that its agents start on the
  // new mesh in their first frame (scenery added later asks for its own rebuild).
  world_.Module<SceneManager>().AddLoadedListener(this, [this](const std::string&) {
    if (!shutDown_) Build();
  });
}

NavMesh::~NavMesh() {
  // The crowd and the query point into the mesh: free them first.
  crowd_.reset();
  query_.reset();
  mesh_.reset();
}

// The loaded listener holds a plain pointer to this object, so it has to be taken off before the
// object goes. The scene manager is looked up in a way that allows for its absence.
void NavMesh::Shutdown() {
  shutDown_ = true;
  rebuildPending_ = false;
  if (auto* scenes = world_.FindModule<SceneManager>()) scenes->RemoveLoadedListener(this);
}

// ---- building ----------------------------------------------------------------------------------

bool NavMesh::Build() {
  // Cleared before the work, so a build that fails is not tried again every frame but only when
  // something asks anew.
  rebuildPending_ = false;
  NavMeshInput input;
  for (NavMeshSurface* s : world_.FindObjectsOfType<NavMeshSurface>())
    if (s->isActiveAndEnabled()) input.surfaces.push_back(s->WorldQuad());
  const bool ground = !input.surfaces.empty();
  // Notes how each obstacle stands at this build. CheckObstacles compares against these values to
  // tell whether the mesh is out of date.
  for (auto& e : obstacles_) {
    NavMeshObstacle* o = e.obstacle.Get();
    e.carved = o && o->isActiveAndEnabled() && o->carving;
    if (!e.carved) continue;
    if (ground) o->AppendTo(input);
    e.position = o->transform().position();
    e.rotation = o->transform().rotation();
    e.scale = o->transform().lossyScale();
  }
  if (!ground) {
    // Nothing to build on: a scene without walkable ground, or one holding its ground back while
    // its scenery settles. The obstacles are noted as they stand, so they ask for no rebuild
    // until they change; a mesh from earlier ground goes, and its agents with it.
    DropMesh();
    return false;
  }

  // Where every agent is now, to put it back on whatever mesh follows.
  std::vector<Vector3> positions(records_.size());
  // Read before the old crowd goes. An agent that drives its transform is taken from there, since
  // the game may have moved it after the last step; the others are where their record says.
  for (size_t i = 0; i < records_.size(); ++i) {
    AgentRecord& r = records_[i];
    if (!r.used) continue;
    NavMeshAgent* owner = r.owner.Get();
    positions[i] = owner && owner->updatePosition ? owner->transform().position() : r.position;
  }

  // Counted before the result is known, so that a search remembered by Place under an earlier
  // number no longer matches.
  ++buildCount_;
  NavMeshBuildResult result = BuildNavMesh(input, settings);
  // A failed build leaves the old mesh, with its crowd and agents, in use.
  if (!result.mesh) {
    Debug::LogError("NavMesh: build failed: " + result.error);
    return false;
  }

  DropMesh();
  mesh_ = std::move(result.mesh);
  polygonCount_ = result.polygonCount;
  maxClimb_ = MaxWalkableClimb(*mesh_);

  query_.reset(dtAllocNavMeshQuery());
  crowd_.reset(dtAllocCrowd());
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes)) || !crowd_ ||
      !crowd_->init(std::max(1, maxAgents), maxAgentRadius, mesh_.get())) {
    Debug::LogError("NavMesh: cannot set up queries and crowd on the new mesh");
    DropMesh();
    return false;
  }
  SetSteeringQualities(*crowd_);
  for (size_t i = 0; i < records_.size(); ++i) {
    AgentRecord& r = records_[i];
    if (!r.used) continue;
    // The new crowd knows no targets, so an unfinished walk is asked for again. Agents that had
    // arrived stay where they are, and agents that find no mesh keep their record for the next
    // build.
    if (Place(r, positions[i]) && r.hasTarget && !r.arrived) RequestTarget(r);
  }
  return true;
}

// Crowd indices are cleared because they mean nothing without this crowd. Records keep their
// handles, positions and targets, which Build needs to put the agents back. The crowd and the
// query go before the mesh they point into.
void NavMesh::DropMesh() {
  for (auto& r : records_) r.crowdIndex = -1;
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  polygonCount_ = 0;
}

void NavMesh::AddObstacle(NavMeshObstacle& obstacle) {
  ObstacleEntry e;
  e.obstacle = &obstacle;
  obstacles_.push_back(e);
  if (obstacle.carving) RequestRebuild();
  else SyncStandIn(obstacles_.back());
}

void NavMesh::RemoveObstacle(NavMeshObstacle& obstacle) {
  const Ref<NavMeshObstacle> ref(&obstacle);
  for (auto it = obstacles_.begin(); it != obstacles_.end(); ++it) {
    if (!(it->obstacle == ref)) continue;
    if (it->carved) RequestRebuild();
    RemoveAgent(it->standIn);
    obstacles_.erase(it);
    return;
  }
}

void NavMesh::SyncStandIn(ObstacleEntry& e) {
  NavMeshObstacle* o = e.obstacle.Get();
  const bool wanted = o && o->isActiveAndEnabled() && !o->carving;
  if (!wanted) {
    RemoveAgent(e.standIn);
    e.standIn = {};
    return;
  }
  NavAgentParams p;
  p.radius = o->footprintRadius();
  p.height = std::max(0.01f, o->worldHeight());
  const Vector3 at = o->worldCenter();
  if (AgentRecord* r = Record(e.standIn)) {
    // The record holds the spot on the mesh, while `at` is the obstacle's centre. With a centre 1
    // above the mesh the distance is never under 0.05, so the warp runs on each check, and Place
    // takes its short way when nothing has moved.
    if (r->params == p && math::Distance(r->position, at) < 0.05f) return;
    r->params = p;
    WarpAgent(e.standIn, at);
    return;
  }
  e.standIn = AddAgent(at, p);
  if (AgentRecord* r = Record(e.standIn)) {
    r->standIn = true;
    --agentCount_;
    if (r->crowdIndex >= 0) {
      const dtCrowdAgentParams cp = CrowdParams(p, true);
      crowd_->updateAgentParameters(r->crowdIndex, &cp);
    }
  }
}

void NavMesh::CheckObstacles() {
  for (auto& e : obstacles_) {
    NavMeshObstacle* o = e.obstacle.Get();
    if (!o) continue;
    if (o->carving != e.carved) {
      RequestRebuild();
    } else if (e.carved && !(e.stillSeen && o->transform().UnchangedSince(e.seenAt))) {
      const Transform& t = o->transform();
      // Measured from where the obstacle stood at the last build, not on the last frame, so a slow
      // drift adds up until it passes the threshold. A result of "still" is kept with the clock,
      // which saves the comparison until the transform changes again.
      e.stillSeen = !(math::Distance(t.position(), e.position) > carvingMoveThreshold ||
                      math::Angle(t.rotation(), e.rotation) > 1.f || math::Distance(t.lossyScale(), e.scale) > 1e-3f);
      e.seenAt = world_.transformClock();
      if (!e.stillSeen) RequestRebuild();
    }
    SyncStandIn(e);
  }
}

// Obstacles are checked first, so a change made in this frame is in the mesh built at its end.
// However many of them ask, there is one build.
void NavMesh::FrameEnd() {
  if (shutDown_) return;
  CheckObstacles();
  if (rebuildPending_) Build();
}

// ---- queries -----------------------------------------------------------------------------------

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const {
  hit = {};
  if (!query_ || !(maxDistance >= 0)) return false;
  const float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(FindNearestPoly(*query_, maxClimb_, F(point), ext, filter, &ref, nearest)) || !ref) return false;
  const Vector3 p = V(nearest);
  const float d = math::Distance(p, point);
  // The search box reaches further at its corners than maxDistance: with a limit of 1, a point off
  // by 0.9 in both x and z lies about 1.27 away and is refused.
  if (d > maxDistance) return false;
  hit.hit = true;
  hit.position = p;
  hit.distance = d;
  // Straight up even on a slope; the polygon's own normal is not worked out.
  hit.normal = math::Up;
  return true;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls a straight
// line through the chain to get the corners. On failure the path is left without corners.
bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
  path = {};
  if (!query_) return false;
  const float ext[3] = {destinationSearchDistance, destinationSearchDistance, destinationSearchDistance};
  dtQueryFilter filter;
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  FindNearestPoly(*query_, maxClimb_, F(from), ext, filter, &startRef, start);
  FindNearestPoly(*query_, maxClimb_, F(to), ext, filter, &endRef, end);
  if (!startRef || !endRef) return false;
  std::vector<dtPolyRef> polys(kMaxPath);
  int npolys = 0;
  if (dtStatusFailed(query_->findPath(startRef, endRef, start, end, &filter, polys.data(), &npolys, kMaxPath)) ||
      npolys == 0)
    return false;
  // A partial path ends on the polygon nearest the goal: aim at the closest point there.
  float goal[3];
  dtVcopy(goal, end);
  // The last polygon tells whether the goal was reached: a blocked way, a search out of nodes and
  // a chain cut off at kMaxPath all end somewhere else.
  const bool complete = polys[npolys - 1] == endRef;
  if (!complete) query_->closestPointOnPoly(polys[npolys - 1], end, goal, nullptr);
  std::vector<float> straight(kMaxPath * 3);
  int ncorners = 0;
  if (dtStatusFailed(query_->findStraightPath(start, goal, polys.data(), npolys, straight.data(), nullptr, nullptr,
                                              &ncorners, kMaxPath)))
    return false;
  for (int i = 0; i < ncorners; ++i) path.corners.push_back(V(&straight[i * 3]));
  path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

// Returns true when something blocks the way, and false when the ray gets to `to`.
bool NavMesh::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit) const {
  hit = {};
  if (!query_) return false;
  const float ext[3] = {placementDistance, settings.agentHeight, placementDistance};
  dtQueryFilter filter;
  dtPolyRef startRef = 0;
  float start[3];
  if (dtStatusFailed(FindNearestPoly(*query_, maxClimb_, F(from), ext, filter, &startRef, start)) || !startRef) {
    hit.hit = true;  // starting off the mesh blocks at once
    hit.position = from;
    return true;
  }
  float t = 0, normal[3] = {0, 0, 0};
  std::vector<dtPolyRef> polys(kMaxPath);
  int npolys = 0;
  query_->raycast(startRef, start, F(to), &filter, &t, normal, polys.data(), &npolys, kMaxPath);
  // Detour reports FLT_MAX when the ray meets no wall. Otherwise t is the fraction travelled: 0.25
  // of a ray 8 long is a hit after 2.
  if (t == FLT_MAX) {
    hit.position = to;
    hit.distance = math::Distance(V(start), to);
    return false;
  }
  hit.hit = true;
  hit.position = V(start) + (to - V(start)) * t;
  if (npolys > 0) {
    // The ray is followed in x and z only, so the height on the line from start to `to` may be off
    // the ground. It is replaced by the height of the last polygon, or kept if that cannot be
    // found.
    float h = hit.position.y;
    if (dtStatusSucceed(query_->getPolyHeight(polys[npolys - 1], F(hit.position), &h))) hit.position.y = h;
  }
  hit.normal = V(normal);
  hit.distance = math::Distance(V(start), hit.position);
  return true;
}

// ---- crowd slots -------------------------------------------------------------------------------

NavMesh::AgentRecord* NavMesh::Record(NavAgentHandle h) {
  // Generation 0 marks an empty handle. The generations must match because slots are reused: a
  // handle from before a RemoveAgent gets null, not the slot's next agent.
  if (h.generation == 0 || h.index >= records_.size()) return nullptr;
  AgentRecord& r = records_[h.index];
  return r.used && r.generation == h.generation ? &r : nullptr;
}

const NavMesh::AgentRecord* NavMesh::Record(NavAgentHandle h) const {
  return const_cast<NavMesh*>(this)->Record(h);
}

const dtCrowdAgent* NavMesh::CrowdAgent(const AgentRecord& r) const {
  if (!crowd_ || r.crowdIndex < 0) return nullptr;
  return crowd_->getAgent(r.crowdIndex);
}

int NavMesh::crowdAgentCount() const {
  int n = 0;
  for (const auto& r : records_)
    if (r.used && !r.standIn && r.crowdIndex >= 0) ++n;
  return n;
}

// Puts the agent into the crowd at the mesh point nearest to `position`. On failure the record
// keeps the asked position with no crowd index, and later builds or warps try again. A re-added
// agent has no target in the crowd, so callers that want to keep one must request it again.
bool NavMesh::Place(AgentRecord& r, const Vector3& position) {
  auto& last = r.lastSearch;
  if (r.standIn && r.crowdIndex >= 0 && crowd_ && last.build == buildCount_ && last.from == position &&
      last.height == r.params.height) {
    PutBack(r);
    return true;
  }
  Unplace(r);
  r.position = position;
  if (!crowd_ || !query_) return false;
  // Forgets the old result first, so that a failure below cannot leave it looking current.
  last.build = -1;
  // Reaches at least the agent's height up and down: an obstacle 3 high has its centre 1.5 above
  // its foot and still finds the ground.
  const float ext[3] = {placementDistance, std::max(placementDistance, r.params.height), placementDistance};
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(FindNearestPoly(*query_, maxClimb_, F(position), ext, filter, &ref, nearest)) || !ref)
    return false;
  const dtCrowdAgentParams cp = CrowdParams(r.params, r.standIn);
  const int idx = crowd_->addAgent(nearest, &cp);
  if (idx < 0) {
    Debug::LogOnce("nav:crowd-full", "NavMesh: the crowd is full (" + std::to_string(maxAgents) +
                                         " agents); further agents stay off the mesh");
    return false;
  }
  const dtCrowdAgent* ag = crowd_->getAgent(idx);
  // The crowd does a search of its own when adding, and can come out without a polygon even though
  // the one above found one. Such an agent would hold a slot and never move.
  if (ag->state != DT_CROWDAGENT_STATE_WALKING) {
    crowd_->removeAgent(idx);
    return false;
  }
  r.crowdIndex = idx;
  r.placedRef = ref;
  r.position = V(nearest);
  last = {buildCount_, position, r.params.height, r.position, ag->corridor.getFirstPoly(), V(ag->npos)};
  if (NavMeshAgent* owner = r.owner.Get(); owner && owner->updatePosition) {
    owner->transform().SetPosition(r.position);
    // Must equal what was just written to the transform, or Advance would take it for a move by
    // hand and place the agent again.
    r.lastApplied = r.position;
  }
  return true;
}

void NavMesh::PutBack(AgentRecord& r) {
  const auto& last = r.lastSearch;
  // The wall outline the crowd found around the spot is kept too: worked out again on its next
  // step, it would come out the same. Detour forbids copying an outline, but it is plain arrays
  // and counts, so it is kept as bytes.
  static_assert(std::is_standard_layout_v<dtLocalBoundary>);
  alignas(dtLocalBoundary) unsigned char outline[sizeof(dtLocalBoundary)];
  const dtCrowdAgent* held = crowd_->getAgent(r.crowdIndex);
  // Outline and range are copied out before the re-add, since `held` points into the slot being
  // given up.
  std::memcpy(outline, static_cast<const void*>(&held->boundary), sizeof outline);
  const float range = held->params.collisionQueryRange;

  const dtCrowdAgentParams cp = CrowdParams(r.params, r.standIn);
  r.crowdIndex = ReAddAgent(*crowd_, r.crowdIndex, cp, last.addRef, F(last.addAt));
  r.position = last.nearest;

  dtCrowdAgent* ag = crowd_->getEditableAgent(r.crowdIndex);
  const float* centre = reinterpret_cast<const dtLocalBoundary*>(outline)->getCenter();
  // An outline holds only for its own centre and range. If either differs, the new one is left
  // alone and the crowd works it out itself.
  if (range == cp.collisionQueryRange && std::memcmp(centre, ag->npos, sizeof ag->npos) == 0)
    std::memcpy(static_cast<void*>(&ag->boundary), outline, sizeof outline);
}

void NavMesh::Unplace(AgentRecord& r) {
  if (crowd_ && r.crowdIndex >= 0) crowd_->removeAgent(r.crowdIndex);
  r.crowdIndex = -1;
}

// Snaps the record's target to the mesh and hands it to the crowd, which finds the path during its
// later updates; until then it is pending. On failure the record is unchanged.
bool NavMesh::RequestTarget(AgentRecord& r) {
  if (!crowd_ || r.crowdIndex < 0) return false;
  const float ext[3] = {destinationSearchDistance, destinationSearchDistance, destinationSearchDistance};
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(FindNearestPoly(*query_, maxClimb_, F(r.target), ext, filter, &ref, nearest)) || !ref)
    return false;
  if (!crowd_->requestMoveTarget(r.crowdIndex, ref, nearest)) return false;
  r.target = V(nearest);
  r.hasTarget = true;
  r.arrived = false;
  return true;
}

NavAgentHandle NavMesh::AddAgent(const Vector3& position, const NavAgentParams& params, NavMeshAgent* owner) {
  uint32_t index;
  if (!freeRecords_.empty()) {
    index = freeRecords_.back();
    freeRecords_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  }
  AgentRecord& r = records_[index];
  const uint32_t generation = r.generation;
  // Wipes whatever the last agent left in a reused slot but keeps the generation, so that handles
  // to that agent stay invalid.
  r = AgentRecord{};
  r.generation = generation;
  r.used = true;
  r.owner = owner;
  r.params = params;
  r.position = r.lastApplied = position;
  ++agentCount_;
  Place(r, position);
  return {index, generation};
}

bool NavMesh::RemoveAgent(NavAgentHandle h) {
  AgentRecord* r = Record(h);
  if (!r) return false;
  Unplace(*r);
  if (!r->standIn) --agentCount_;
  r->used = false;
  r->owner.Reset();
  // On wrapping round, 0 is skipped, because Record takes it for an empty handle.
  if (++r->generation == 0) r->generation = 1;
  freeRecords_.push_back(h.index);
  return true;
}

bool NavMesh::IsOnMesh(NavAgentHandle h) const {
  const AgentRecord* r = Record(h);
  return r && r->crowdIndex >= 0 && crowd_;
}

void NavMesh::ApplyParams(AgentRecord& r) {
  if (!crowd_ || r.crowdIndex < 0) return;
  const dtCrowdAgentParams cp = CrowdParams(r.params, r.standIn);
  crowd_->updateAgentParameters(r.crowdIndex, &cp);
}

bool NavMesh::SetAgentParams(NavAgentHandle h, const NavAgentParams& params) {
  AgentRecord* r = Record(h);
  if (!r) return false;
  if (!(r->params == params)) {
    r->params = params;
    ApplyParams(*r);
  }
  return true;
}

bool NavMesh::SetAgentDestination(NavAgentHandle h, const Vector3& target, Vector3* snapped) {
  AgentRecord* r = Record(h);
  if (!r || r->standIn || r->crowdIndex < 0) return false;
  const AgentRecord before = *r;
  // RequestTarget reads the target from the record, so it is written first and put back on
  // failure. The agent then goes on with the walk it had.
  r->target = target;
  if (!RequestTarget(*r)) {
    r->target = before.target;
    return false;
  }
  if (snapped) *snapped = r->target;
  return true;
}

bool NavMesh::ResetAgentPath(NavAgentHandle h) {
  AgentRecord* r = Record(h);
  if (!r) return false;
  // Cleared even while the agent is off the mesh, or the next Build would send it on its way
  // again.
  r->hasTarget = false;
  r->arrived = false;
  if (crowd_ && r->crowdIndex >= 0) crowd_->resetMoveTarget(r->crowdIndex);
  return true;
}

bool NavMesh::WarpAgent(NavAgentHandle h, const Vector3& position) {
  AgentRecord* r = Record(h);
  if (!r) return false;
  r->hasTarget = false;
  r->arrived = false;
  const bool placed = Place(*r, position);
  // Place moves the transform only when it succeeds. Here it follows the record either way, so a
  // warp to a spot off the mesh still shows.
  if (NavMeshAgent* owner = r->owner.Get(); owner && owner->updatePosition) {
    owner->transform().SetPosition(r->position);
    r->lastApplied = r->position;
  }
  return placed;
}

Vector3 NavMesh::AgentPosition(NavAgentHandle h) const {
  const AgentRecord* r = Record(h);
  return r ? r->position : Vector3(0);
}

Vector3 NavMesh::AgentVelocity(NavAgentHandle h) const {
  const AgentRecord* r = Record(h);
  const dtCrowdAgent* ag = r ? CrowdAgent(*r) : nullptr;
  return ag ? V(ag->vel) : Vector3(0);
}

bool NavMesh::AgentHasPath(NavAgentHandle h) const {
  const AgentRecord* r = Record(h);
  const dtCrowdAgent* ag = r ? CrowdAgent(*r) : nullptr;
  return ag && r->hasTarget && !r->arrived && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMesh::AgentPathPending(NavAgentHandle h) const {
  const AgentRecord* r = Record(h);
  const dtCrowdAgent* ag = r ? CrowdAgent(*r) : nullptr;
  return ag && r->hasTarget && !r->arrived && Pending(ag->targetState);
}

// Sums the way through the corners the crowd has at hand, which are only the next few. Returns
// true if they reach the end of the path: from 0 with corners at 3 and 5 on a line, the distance
// is 3 + 2 = 5. With no corners it is 0 and counts as the end.
bool NavMesh::CornerDistance(const dtCrowdAgent& ag, float& distance) const {
  distance = 0;
  Vector3 at = V(ag.npos);
  for (int i = 0; i < ag.ncorners; ++i) {
    const Vector3 c = V(&ag.cornerVerts[i * 3]);
    distance += math::Distance(at, c);
    at = c;
  }
  return ag.ncorners == 0 || (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
}

float NavMesh::AgentRemainingDistance(NavAgentHandle h) const {
  const AgentRecord* r = Record(h);
  const dtCrowdAgent* ag = r ? CrowdAgent(*r) : nullptr;
  if (!ag || !r->hasTarget) return 0;
  // Arriving resets the crowd's target, so the distance left at that moment is answered from the
  // record.
  if (r->arrived) return r->arrivedRemaining;
  // With no path yet, the straight line stands in; the real way may be longer.
  if (Pending(ag->targetState)) return math::Distance(r->position, r->target);
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
  float d = 0;
  if (CornerDistance(*ag, d)) return d;
  // The end is beyond the next few corners: walk the whole corridor.
  std::vector<float> straight(kMaxPath * 3);
  int n = 0;
  const dtPathCorridor& c = ag->corridor;
  if (dtStatusFailed(query_->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), straight.data(),
                                              nullptr, nullptr, &n, kMaxPath)))
    return d;
  d = 0;
  Vector3 at = V(ag->npos);
  for (int i = 0; i < n; ++i) {
    const Vector3 p = V(&straight[i * 3]);
    d += math::Distance(at, p);
    at = p;
  }
  return d;
}

// ---- the frame ---------------------------------------------------------------------------------

void NavMesh::Advance(float dt) {
  if (!crowd_ || !(dt > 0)) return;
  // Push what the game changed since the last step: fields, and transforms moved by hand.
  for (auto& r : records_) {
    if (!r.used || r.crowdIndex < 0 || r.standIn) continue;
    NavMeshAgent* owner = r.owner.Get();
    if (!owner) continue;
    const NavAgentParams p = owner->Params();
    if (!(p == r.params)) {
      r.params = p;
      ApplyParams(r);
    }
    if (owner->updatePosition) {
      const Vector3 at = owner->transform().position();
      // A squared length, so moves beyond 0.001 count as made by hand. Placing again loses the
      // crowd's target, so an unfinished walk is requested anew.
      if (math::SqrMagnitude(at - r.lastApplied) > 1e-6f) {
        const bool keep = r.hasTarget && !r.arrived;
        if (Place(r, at) && keep) RequestTarget(r);
      }
    }
  }

  crowd_->update(dt, nullptr);

  for (auto& r : records_) {
    if (!r.used || r.crowdIndex < 0) continue;
    dtCrowdAgent* ag = crowd_->getEditableAgent(r.crowdIndex);
    if (r.standIn) {
      // Held in place: pushes from the crowd must not move an obstacle.
      dtVcopy(ag->npos, F(r.position));
      dtVset(ag->vel, 0, 0, 0);
      // The corridor must go back along with the position, since the crowd's next step moves the
      // agent from there.
      ag->corridor.reset(static_cast<dtPolyRef>(r.placedRef), F(r.position));
      continue;
    }
    r.position = V(ag->npos);
    if (r.hasTarget && !r.arrived && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
      float left = 0;
      // The end has to be among the known corners, otherwise the sum covers only part of the way.
      // A stopping distance of 0 arrives within 0.05, one of 2 within 2.
      if (CornerDistance(*ag, left) && left <= std::max(r.params.stoppingDistance, kArrivalTolerance)) {
        crowd_->resetMoveTarget(r.crowdIndex);
        // Resetting the target does not stop the agent by itself; with its velocities kept it
        // would glide on past the stopping point.
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        r.arrived = true;
        r.arrivedRemaining = left;
      }
    }
    NavMeshAgent* owner = r.owner.Get();
    if (!owner) continue;
    Transform& t = owner->transform();
    if (owner->updatePosition) {
      t.SetPosition(r.position);
      r.lastApplied = r.position;
    }
    if (owner->updateRotation) {
      const Vector3 flat(ag->vel[0], 0, ag->vel[2]);
      // Below a speed of 0.01 the direction is mostly noise, so the agent keeps its facing.
      // Otherwise it turns by at most angularSpeed × dt: 120 at a step of 0.02 gives 2.4.
      if (math::SqrMagnitude(flat) > 1e-4f)
        t.SetRotation(math::RotateTowards(t.rotation(), math::LookRotation(math::Normalized(flat)), owner->angularSpeed * dt));
    }
  }
}

}  // namespace engine
